/*
 * Converts the core's UTF-8 texts, lists of texts and file names to Qt's types.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <string_view>

#include "core/folder.h"

namespace tallyvane {

// The length is passed along because a string_view need not end in a null character.
inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

template <class Texts>
QStringList ToQtList(const Texts& texts) {
    QStringList list;
    for (const auto& text : texts) list.append(ToQt(text));
    return list;
}

// Empty for a name that the folder refuses.
inline QUrl FileUrl(std::string_view name, const Folder& folder) {
    const auto path = folder.PathOf(name);
    return path ? QUrl::fromLocalFile(ToQt(path->string())) : QUrl();
}

}  // namespace tallyvane
