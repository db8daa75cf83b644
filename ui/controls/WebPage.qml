import QtQml
import QtWebView
import Tallyvane.Ui

// The inside of a WebPane.
WebView {
    id: view

    required property WebPane pane
    property bool ready: false // what was asked for has been loaded, or has failed to

    // The mouse is a finger: on the app's own pages a drag scrolls.
    readonly property string dragToScroll: `
        if (!window.dragScrolls) {
            window.dragScrolls = true;
            let last = null;
            addEventListener('mousedown', e => { last = e; e.preventDefault(); });
            addEventListener('mousemove', e => {
                if (last && e.buttons === 1) scrollBy(last.clientX - e.clientX, last.clientY - e.clientY);
                last = e.buttons === 1 && last ? e : null;
            });
        }`

    function show() {
        ready = false;
        if (String(pane.url) !== "")
            url = pane.url;
        else if (pane.html !== "")
            loadHtml(pane.html);
    }

    // Several changes in one handler load the page once.
    function showSoon() {
        Qt.callLater(show); // qmllint disable
    }

    Component.onCompleted: show()
    onUrlChanged: pane.navigated(url)
    onLoadingChanged: request => {
        pane.navigated(request.url);
        ready = request.status === WebView.LoadSucceededStatus || request.status === WebView.LoadFailedStatus;
        if (!ready)
            return;
        if (!String(request.url).startsWith("http"))
            runJavaScript(dragToScroll);
        pane.loaded();
    }

    Connections {
        function onUrlChanged() {
            view.showSoon();
        }
        function onHtmlChanged() {
            view.showSoon();
        }
        function onReload() {
            view.showSoon();
        }

        target: view.pane
    }
}
