#!/usr/bin/env python3
"""Prints the markdown tables of ratios from orvanel_bench's JSON output.

Benchmark names are <operation>/<contestant>/<W>x<H>. Times are the median CPU times
(or the single run's, when the run had no repetitions); "cv" is the coefficient of
variation of the CPU times over the repetitions, to judge close calls by. For each operation and size:
our time against memcpy of the same bytes (target: at most 1.5x) and against the
fastest peer (target: at most 1.0x). For SmoothLineTo: ours against AGG per width,
and the time per band pixel of lines whose bounding boxes differ widely.
"""
import json
import sys
from collections import OrderedDict

MEMCPY_TARGET = 1.5
PEER_TARGET = 1.0


def load(path):
    with open(path) as f:
        data = json.load(f)
    # Random interleaving shuffles the output; registration order groups it again.
    runs = sorted(data["benchmarks"], key=lambda r: (r.get("family_index", 0), r.get("per_family_instance_index", 0)))
    aggregated = any(r.get("run_type") == "aggregate" for r in runs)
    chosen = OrderedDict()
    spread = {}
    for r in runs:
        if aggregated and r.get("run_type") == "aggregate":
            if r.get("aggregate_name") == "median":
                chosen[r["run_name"]] = r
            elif r.get("aggregate_name") == "cv":
                spread[r["run_name"]] = r["cpu_time"]
        elif not aggregated:
            chosen[r["name"]] = r
    return data.get("context", {}), chosen, spread


def milliseconds(run):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
    return run["cpu_time"] * scale


def split(name):
    operation, contestant, size = name.rsplit("/", 2)
    return operation, contestant, size


def group(runs):
    table = OrderedDict()
    for name, run in runs.items():
        operation, contestant, size = split(name)
        table.setdefault((operation, size), OrderedDict())[contestant] = run
    return table


def with_header(rows, header, rule):
    return [header, rule] + rows if rows else []


def section(title, lines):
    if lines:
        print(f"### {title}")
        print()
        print("\n".join(lines))
        print()


def verdict(memcpy_ratio, peer_ratio):
    misses = []
    if memcpy_ratio is not None and memcpy_ratio > MEMCPY_TARGET:
        misses.append("memcpy")
    if peer_ratio is not None and peer_ratio > PEER_TARGET:
        misses.append("peer")
    return "met" if not misses else "**missed: " + ", ".join(misses) + "**"


def ratio(a, b):
    return f"{a / b:.2f}x"


def spread_of(run, spread):
    cv = spread.get(run.get("run_name", run["name"]))
    return f"{cv * 100:.0f}%" if cv is not None else "-"


def operations_table(table, spread):
    rows = []
    for (operation, size), contestants in table.items():
        if "memcpy" not in contestants or "orvanel" not in contestants:
            continue
        ours = milliseconds(contestants["orvanel"])
        memcpy = milliseconds(contestants["memcpy"])
        peers = {c: milliseconds(r) for c, r in contestants.items() if c not in ("orvanel", "memcpy")}
        best = min(peers, key=peers.get) if peers else None
        memcpy_ratio = ours / memcpy
        peer_ratio = ours / peers[best] if best else None
        peer_cells = f"{best} | {peers[best]:.3f} | {peer_ratio:.2f}x" if best else "- | - | -"
        rows.append(f"| {operation} | {size} | {ours:.3f} | {spread_of(contestants['orvanel'], spread)} | "
                    f"{memcpy:.3f} | {memcpy_ratio:.2f}x | {peer_cells} | {verdict(memcpy_ratio, peer_ratio)} |")
    return with_header(rows, "| Operation | Size | orvanel ms | cv | memcpy ms | vs memcpy | fastest peer | peer ms "
                             "| vs peer | Targets |", "|---|---|---:|---:|---:|---:|---|---:|---:|---|")


def contestants_table(table, spread):
    rows = []
    for (operation, size), contestants in table.items():
        if "memcpy" not in contestants:
            continue
        memcpy = milliseconds(contestants["memcpy"])
        for contestant, run in contestants.items():
            if contestant == "memcpy":
                continue
            label = run.get("label", "") or ("reference" if contestant == "orvanel" else "")
            rows.append(f"| {operation} | {size} | {contestant} | {milliseconds(run):.3f} | {spread_of(run, spread)} | "
                        f"{ratio(milliseconds(run), memcpy)} | {label} |")
    return with_header(rows, "| Operation | Size | Contestant | ms | cv | vs memcpy | Pixels |",
                       "|---|---|---|---:|---:|---:|---|")


def line_width_table(table, spread):
    rows = []
    for (operation, size), contestants in table.items():
        if not operation.startswith("SmoothLineTo w=") or "orvanel" not in contestants:
            continue
        ours = milliseconds(contestants["orvanel"])
        agg = contestants.get("agg_outline_aa")
        if agg is None:
            continue
        r = ours / milliseconds(agg)
        rows.append(f"| {operation} | {size} | {ours:.4f} | {spread_of(contestants['orvanel'], spread)} | "
                    f"{milliseconds(agg):.4f} | {spread_of(agg, spread)} | {r:.2f}x | "
                    f"{'met' if r <= PEER_TARGET else '**missed**'} |")
    return with_header(rows, "| Line | Size | orvanel ms | cv | AGG ms | cv | vs AGG | Target |",
                       "|---|---|---:|---:|---:|---:|---:|---|")


def line_area_table(runs):
    lines = [(split(n)[1], r) for n, r in runs.items() if split(n)[0] == "SmoothLineTo area"]
    rows = []
    per_band = []
    for shape, run in lines:
        ns = milliseconds(run) * 1e6
        band, box = run["band_px"], run["bbox_px"]
        per_band.append(ns / band)
        rows.append(f"| {shape} | {band:.0f} | {box:.0f} | {ns / 1e3:.2f} | {ns / band:.2f} | {ns / box:.4f} |")
    if not rows:
        return []
    boxes = [r["bbox_px"] for _, r in lines]
    return with_header(rows, "| Line (width 5) | band px | beam rectangle px | µs | ns per band px "
                             "| ns per rectangle px |", "|---|---:|---:|---:|---:|---:|") + [
        "", f"Time per band pixel varies by {max(per_band) / min(per_band):.2f}x across these lines, "
            f"while their beam rectangles differ by {max(boxes) / min(boxes):.0f}x."]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: ratio_table.py results.json")
    context, runs, spread = load(sys.argv[1])
    table = group(runs)
    repetitions = max((r.get("repetitions", 1) for r in runs.values()), default=1)
    print(f"{context.get('num_cpus', '?')} CPUs at {context.get('mhz_per_cpu', '?')} MHz, "
          f"load average {', '.join(f'{x:.2f}' for x in context.get('load_avg', []))} at the start; "
          f"times are the median CPU time of {repetitions} repetitions.")
    print()
    section("Pixel operations (targets: at most 1.5x memcpy of the same bytes, at most 1.0x the fastest peer)",
            operations_table(table, spread))
    section("Every contestant", contestants_table(table, spread))
    section("SmoothLineTo against AGG's outline renderer (a diagonal across the screen)",
            line_width_table(table, spread))
    section("SmoothLineTo: time follows the band's area, not the bounding box (1920x1080 picture)",
            line_area_table(runs))
    if spread:
        worst = max(spread, key=spread.get)
        print(f"Largest coefficient of variation among the repetitions: {spread[worst] * 100:.1f}% ({worst}).")


if __name__ == "__main__":
    main()
