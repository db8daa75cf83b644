"""window.py BUILD: the app's figures beside those of a bare Qt Quick window, each with its limit.

All run offscreen with the software renderer. The runs take turns, and a figure is their median.
"""
import os
import subprocess
import sys
import tempfile
import time
from collections import defaultdict
from statistics import median, quantiles

STARTS = 21
GAMES = 3


def environment(home):
    return {"HOME": home, "XDG_RUNTIME_DIR": home, "TMPDIR": home, "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "offscreen", "QT_QUICK_BACKEND": "software"}


def start(program, home):
    """Milliseconds from starting the program until Qt reports its first frame, and megabytes held then."""
    logging = {"QT_LOGGING_RULES": "qt.scenegraph.time.renderloop=true"}
    began = time.perf_counter()
    with subprocess.Popen([program], env=environment(home) | logging, stderr=subprocess.PIPE) as process:
        if not any(b"Frame rendered" in line for line in process.stderr):
            sys.exit(f"{program} drew no frame")
        elapsed = time.perf_counter() - began
        with open(f"/proc/{process.pid}/statm") as statm:
            resident = int(statm.read().split()[1]) * os.sysconf("SC_PAGESIZE")
        process.kill()
    return elapsed * 1000, resident / 2**20


def play(program, home):
    """The lists of figures of one game, by their names."""
    figures = defaultdict(list)
    for line in subprocess.check_output([program], env=environment(home), text=True).splitlines():
        name, figure = line.split()
        figures[name].append(float(figure))
    return figures


def row(title, figure, unit, beside="", limit=None):
    verdict = "" if limit is None else f"limit {limit:6.1f}  {'ok' if figure <= limit else 'MISSED'}"
    print(f"{title:42}{figure:7.1f} {unit}   {beside:28}{verdict}")


def compare(title, figure, unit, other, base, factor, at_most=float("inf")):
    row(title, figure, unit, f"{figure / base:.2f} x {other} ({base:.1f})", min(factor * base, at_most))


def report(app, bare, games):
    def of_games(measure, *names):
        return median(measure(sum((game[name] for name in names), [])) for game in games)

    def ninth_decile(times):
        return quantiles(times, n=10)[-1]

    bare_time, bare_memory = map(median, zip(*bare))
    compare("first frame", median(elapsed for elapsed, _ in app), "ms", "bare", bare_time, 1.5)
    compare("memory after 18 innings", of_games(median, "memory"), "MB", "bare", bare_memory, 1.5)
    for title, measure, kinds in [("a pitch", median, ["pitch"]), ("any tap", median, ["pitch", "other"]),
                                  ("9 taps in 10", ninth_decile, ["pitch", "other"])]:
        first, last = (of_games(measure, *(f"{kind}_{inning}" for kind in kinds)) for inning in (1, 18))
        compare(f"touch to frame, 18th inning: {title}", last, "ms", "1st inning", first, 1.25, at_most=8)
    row("touch to frame, 18th inning: the slowest", of_games(max, "pitch_18", "other_18"), "ms")
    growth = median(game["memory_after_visits"][0] - game["memory_before_visits"][0] for game in games)
    row("growth in 20 visits of the scoring screen", growth, "MB", limit=1)


def main(build):
    # In memory, so that an autosave counts apart from its flush.
    with tempfile.TemporaryDirectory(dir="/dev/shm") as home:
        starts = [(start(f"{build}/tallyvane", home), start(f"{build}/bench/bare_window", home))
                  for _ in range(STARTS)]
        games = [play(f"{build}/bench/in_window", home) for _ in range(GAMES)]
    report(*zip(*starts), games)


if __name__ == "__main__":
    main(sys.argv[1])
