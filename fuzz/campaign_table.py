#!/usr/bin/env python3
"""Prints the campaign's totals per harness from fuzz/campaign.tsv as the
Markdown table of docs/robustness.md: executions, time, runs and outcomes,
and the coverage (libFuzzer's "cov:", the edges reached) of the latest run
that recorded it."""
import collections
import csv
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
HARNESSES = ["xml", "settings", "content_index", "controls", "lists", "layouts", "level",
             "movement", "moves", "people", "events", "conversation", "items", "map", "save"]

totals = collections.OrderedDict((h, [0, 0, [], ""]) for h in HARNESSES)
with open(HERE / "campaign.tsv", newline="") as f:
    for row in csv.DictReader(f, delimiter="\t"):
        entry = totals.setdefault(row["harness"], [0, 0, [], ""])
        entry[0] += int(row["inputs"] or 0)
        entry[1] += int(row["seconds"] or 0)
        entry[2].append(row["outcome"])
        if row.get("coverage"):
            entry[3] = row["coverage"]

print("| Harness | Executions | Time | Coverage | Runs: outcome |")
print("|---|---:|---:|---:|---|")
for harness, (inputs, seconds, outcomes, coverage) in totals.items():
    if not outcomes:
        print(f"| `{harness}` | 0 | 0 min | | not run yet |")
        continue
    done = "done" if inputs >= 1_000_000 or seconds >= 600 else "to go on"
    cov = f"{int(coverage):,}" if coverage else "not recorded"
    print(f"| `{harness}` | {inputs:,} | {seconds / 60:.0f} min | {cov} | "
          f"{len(outcomes)}: {', '.join(outcomes)} ({done}) |")
