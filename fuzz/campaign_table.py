#!/usr/bin/env python3
"""Prints the campaign's totals per harness from fuzz/campaign.tsv as the
Markdown table of docs/robustness.md: executions, time, runs and outcomes."""
import collections
import csv
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
HARNESSES = ["xml", "settings", "content_index", "controls", "lists", "layouts", "level",
             "movement", "moves", "people", "events", "conversation", "items", "map", "save"]

totals = collections.OrderedDict((h, [0, 0, []]) for h in HARNESSES)
with open(HERE / "campaign.tsv", newline="") as f:
    for row in csv.DictReader(f, delimiter="\t"):
        entry = totals.setdefault(row["harness"], [0, 0, []])
        entry[0] += int(row["inputs"] or 0)
        entry[1] += int(row["seconds"] or 0)
        entry[2].append(row["outcome"])

print("| Harness | Executions | Time | Runs: outcome |")
print("|---|---:|---:|---|")
for harness, (inputs, seconds, outcomes) in totals.items():
    if not outcomes:
        print(f"| `{harness}` | 0 | 0 min | not run yet |")
        continue
    done = "done" if inputs >= 1_000_000 or seconds >= 600 else "to go on"
    print(f"| `{harness}` | {inputs:,} | {seconds / 60:.0f} min | "
          f"{len(outcomes)}: {', '.join(outcomes)} ({done}) |")
