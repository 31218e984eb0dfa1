#!/usr/bin/python3
"""The balance lab's one command: plays the simulated players (build/balance/pipeball-balance,
every option not named here goes to it), prints the figures, and draws them as an HTML page with
the charts embedded, and each chart as a PNG beside it.

    tools/balance.py --sessions 1000            # writes build/balance-report/index.html
    tools/balance.py --draw-price 30 --out /tmp/what-if
"""

import argparse
import base64
import html
import io
import json
import os
import statistics
import subprocess
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def parse():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0], add_help=True)
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "balance-report"),
                        help="folder for the page and its charts")
    parser.add_argument("--lab", default=os.path.join(ROOT, "build", "balance", "pipeball-balance"),
                        help="the lab program")
    return parser.parse_known_args()


def run_lab(lab, out, passed):
    if not os.access(lab, os.X_OK):
        sys.exit(f"balance: no lab program at {lab}; build it first "
                 "(cmake --build build --target pipeball-balance)")
    data = os.path.join(out, "balance.json")
    status = subprocess.call([lab, "--json", data] + passed)
    if status != 0:
        sys.exit(status)
    with open(data, encoding="utf-8") as f:
        return json.load(f)


def write_file(path, data):
    """Writes the bytes at path, never through a link there."""
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC | os.O_NOFOLLOW, 0o644)
    with os.fdopen(fd, "wb") as f:
        f.write(data)


def by_level(report):
    """Every run of each level, and each level's players."""
    runs = defaultdict(list)
    players = defaultdict(list)
    for player in report["records"]:
        players[player["level"]].append(player)
        runs[player["level"]].extend(player["runs"])
    return runs, players


class Charts:
    def __init__(self, out):
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
        self.plt = plt
        self.out = out
        self.made = []

    def figure(self, name, title, caption, draw):
        fig, ax = self.plt.subplots(figsize=(8, 4.2), dpi=100)
        draw(ax)
        ax.set_title(title)
        ax.grid(alpha=0.3)
        fig.tight_layout()
        buffer = io.BytesIO()
        fig.savefig(buffer, format="png")
        self.plt.close(fig)
        write_file(os.path.join(self.out, name + ".png"), buffer.getvalue())
        self.made.append((title, caption, base64.b64encode(buffer.getvalue()).decode("ascii")))


def mean_by_index(runs, pick, late):
    """Mean of pick(run) for each run index within a sitting, up to `late` * 4."""
    grouped = defaultdict(list)
    for run in runs:
        if run["index"] < late * 4:
            grouped[run["index"]].append(pick(run))
    xs = sorted(k for k, v in grouped.items() if len(v) >= 3)
    return xs, [statistics.fmean(grouped[x]) for x in xs]


def minutes_curve(values, total):
    """The share of `total` players who got there by each minute."""
    xs = sorted(values)
    return xs, [(i + 1) / total for i in range(len(xs))]


def draw_all(charts, report):
    names = [level["name"] for level in report["skillLevels"]]
    runs, players = by_level(report)
    levels = range(len(names))
    late = report["lateRun"]

    def boxes(ax, pick, label):
        data = [[pick(r) for r in runs[i] if pick(r) is not None] or [0] for i in levels]
        ax.boxplot(data, labels=names, showfliers=False)
        ax.set_ylabel(label)

    charts.figure("scores", "Score of a run", "The points of each run, per skill level: the box "
                  "holds the middle half of the runs, the whiskers the rest but the outliers.",
                  lambda ax: boxes(ax, lambda r: r["score"], "score"))
    charts.figure("first-death", "Seconds of play until the first crash",
                  "Seconds the ball moved from the start of a run to its first crash (before any "
                  "revive). A player who never steers dies in the first few seconds.",
                  lambda ax: boxes(ax, lambda r: r["firstDeathSeconds"], "seconds"))
    charts.figure("run-length", "Run length", "Seconds the ball moved in a whole run, revives "
                  "included.", lambda ax: boxes(ax, lambda r: r["liveSeconds"], "seconds"))

    def across(pick, label):
        def draw(ax):
            for i in levels:
                xs, ys = mean_by_index(runs[i], pick, late)
                ax.plot(xs, ys, marker="o", markersize=3, label=names[i])
            ax.set_xlabel("run of the sitting (0: the first after the game starts)")
            ax.set_ylabel(label)
            ax.legend(fontsize=8)
        return draw

    charts.figure("speed-across-a-sitting", "Scroll speed a run starts at, through a sitting",
                  "The speed is never reset while the game runs, so every run of a sitting starts "
                  "where the one before ended: late runs start fast.",
                  across(lambda r: r["startSpeed"], "start speed (units a step)"))
    charts.figure("score-across-a-sitting", "Score through a sitting",
                  "Mean score of the n-th run of a sitting, each starting at the speed the run "
                  "before it ended at.", across(lambda r: r["score"], "mean score"))

    def speed(ax):
        boxes(ax, lambda r: r["peakSpeed"], "speed reached (units a step)")
    step = report["economy"]["lab"]["speedStep"]
    charts.figure("speed-reached", "Speed reached in a run", "The highest scroll speed of each "
                  f"run: it rises by {step:g} every 50 points.", speed)


    def bars(ax, series, ylabel):
        width = 0.8 / len(series)
        for k, (label, values) in enumerate(series):
            ax.bar([i + k * width for i in levels], values, width, label=label)
        ax.set_xticks([i + width * (len(series) - 1) / 2 for i in levels], names)
        ax.set_ylabel(ylabel)
        ax.legend(fontsize=8)

    def number(key):
        return [level[key] for level in report["figures"]]

    charts.figure("rubies", "Rubies", "Rubies the balance is credited per run (the game credits a "
                  "run's rubies when it ends) and per minute of play, from the runs alone and with "
                  "the shop's videos.",
                  lambda ax: bars(ax, [("per run", number("rubiesCreditedPerRun")),
                                       ("per minute, runs", number("runRubiesPerMinute")),
                                       ("per minute, all", number("rubiesPerMinute"))],
                                  "rubies"))

    def progress(ax):
        for i in levels:
            total = len(players[i])
            xs, ys = minutes_curve([p["firstDrawMinute"] for p in players[i]
                                    if p["firstDrawMinute"] is not None], total)
            line, = ax.step(xs, ys, where="post", label=f"{names[i]}: first draw")
            xs, ys = minutes_curve([p["allOwnedMinute"] for p in players[i]
                                    if p["allOwnedMinute"] is not None], total)
            if xs:
                ax.step(xs, ys, where="post", linestyle="--", color=line.get_color(),
                        label=f"{names[i]}: all owned")
        ax.set_xlabel("minutes of play, over all sittings")
        ax.set_ylabel("share of players")
        ax.set_ylim(0, 1.05)
        ax.legend(fontsize=7)
    charts.figure("draws", "Minutes until the first draw and until everything is owned",
                  "The share of players who have made their first draw in the shop (solid) and own "
                  "every skin and background (dashed) by each minute of play.", progress)
    charts.figure("adverts", "Adverts per 10 minutes of play",
                  "Interstitials as the game's advert pacing shows them, and rewarded videos "
                  "(revives and the shop's) played, per 10 minutes of play.",
                  lambda ax: bars(ax, [("interstitials", number("interstitialsPer10Minutes")),
                                       ("rewarded videos", number("rewardedVideosPer10Minutes"))],
                                  "per 10 minutes"))
    charts.figure("revives", "Revive offers and revives",
                  "Continue offers (one a crash), the share of offers the player asked a video "
                  "for, and revives per run.",
                  lambda ax: bars(ax, [("offers per run", number("offersPerRun")),
                                       ("asked per offer", number("revivesAskedPerOffer")),
                                       ("revives per run", number("revivesPerRun"))], "per run"))


def cell_text(value):
    return f"{value:.6g}" if isinstance(value, float) else str(value)


def table_html(levels, rows):
    head = "".join(f"<th>{html.escape(level)}</th>" for level in levels)
    body = "".join("<tr><th>" + html.escape(label) + "</th>" +
                   "".join(f"<td>{html.escape(cell_text(cell))}</td>" for cell in cells) + "</tr>"
                   for label, cells in rows)
    return f"<table><tr><th></th>{head}</tr>{body}</table>"


def page(report, charts):
    economy = report["economy"]
    what_if = [(key + (" (changed)" if economy["lab"][key] != economy["game"][key] else ""),
                [economy["lab"][key], economy["game"][key]]) for key in economy["game"]]
    changed = any(economy["lab"][k] != economy["game"][k] for k in economy["game"])
    skills = [(s["name"], ["no" if not s["steers"] else "yes",
                           "{}-{}".format(*s["reactionSteps"]), s["lapseChance"],
                           "{}-{}".format(*s["lapseSteps"]), s["aimErrorDegrees"]])
              for s in report["skillLevels"]]
    models = [(key, [json.dumps(value)]) for key, value in
              list(report["players"].items()) + list(report["adverts"].items())]
    table = report["table"]
    parts = [
        "<!doctype html><meta charset=utf-8><title>pipeball balance lab</title>",
        "<style>body{font-family:sans-serif;max-width:1000px;margin:2em auto;color:#222}"
        "table{border-collapse:collapse;margin:1em 0}td,th{border:1px solid #ccc;padding:3px 8px;"
        "text-align:right}th{background:#f4f4f4}img{max-width:100%}.note{background:#fff6d8;"
        "padding:8px}</style>",
        "<h1>pipeball balance lab</h1>",
        f"<p>Seed {report['seed']}, about {report['sittings']} sittings of simulated players on the "
        "real game, headless, in memory. Run again with the same options for the same numbers.</p>",
        "<p class=note>The game itself always plays the game's own numbers. "
        + ("This lab run changed some of them, for the lab only: see the first table."
           if changed else "This lab run played them unchanged.") + "</p>",
        "<h2>The economy: this lab run against the game</h2>",
        table_html(["lab", "game"], what_if),
        "<h2>Figures</h2>", table_html(table["levels"], [(r["label"], r["cells"]) for r in table["rows"]]),
        "<p>Minutes are minutes of play (game time): adverts, which pause the game, and the shop "
        "take none. Late runs are runs number {} and on of a sitting. The projected time to own "
        "everything is the whole price of the draws over the rubies per minute.</p>".format(report["lateRun"]),
    ]
    for title, caption, png in charts.made:
        parts.append(f"<h2>{html.escape(title)}</h2><p>{html.escape(caption)}</p>"
                     f"<img alt='{html.escape(title)}' src='data:image/png;base64,{png}'>")
    parts += [
        "<h2>The lab's model</h2>",
        "<p>Skill levels are the autoplay pilot with its reaction time (fixed steps of 20 ms to take "
        "in each new ring), lapses (late reactions, per ring) and aim error (the spread, in degrees, "
        "of a misjudgement held for each ring).</p>",
        table_html(["steers", "reaction steps", "lapse chance", "lapse steps", "aim error (deg)"], skills),
        "<p>Players replay or go home at the end of a run, take up a continue offer with a video ready "
        "with the revive chance, watch the shop's video now and then, draw in the shop whenever they "
        "can afford it, and quit at the end of the first run past their sitting's planned minutes. "
        "The channel SDK is simulated: an advert loads (or fails to, with the fill rate) in "
        "loadSeconds; a video plays for videoSeconds with the game in the background and is "
        "watched to its reward or not.</p>",
        table_html(["value"], models),
    ]
    return "\n".join(parts)


def plotting_ready():
    """Debian's matplotlib, which tools/setup.sh installs."""
    try:
        import matplotlib  # noqa: F401
    except ImportError:
        sys.exit("balance: the page's charts need matplotlib: apt-get install python3-matplotlib "
                 "(tools/setup.sh installs it)")


def main():
    args, passed = parse()
    plotting_ready()
    os.makedirs(args.out, exist_ok=True)
    report = run_lab(args.lab, args.out, passed)
    charts = Charts(args.out)
    draw_all(charts, report)
    target = os.path.join(args.out, "index.html")
    write_file(target, page(report, charts).encode("utf-8"))
    print(f"balance: wrote {target}")


if __name__ == "__main__":
    main()
