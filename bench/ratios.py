#!/usr/bin/env python3
"""Prints the table of benchmark ratios from the JSON reports of one run of every benchmark program.

Each row divides one measured time by another from the same run, so that the machine's speed cancels out.
Times are real (wall-clock) times per iteration, or the times that a benchmark measured itself (its name
ends in "manual_time"); with repetitions, the median of them. To add a row, add a Row to ROWS: its numerator
and denominator are functions of `t`, which gives the time of a benchmark by its name (as the console report
shows it), or, for "NAME#COUNTER", the median of that benchmark's counter (the peak memory of a command, say).
"""

import json
import sys
from dataclasses import dataclass
from typing import Callable, Optional

Time = Callable[[str], float]


@dataclass
class Row:
    label: str
    numerator: Callable[[Time], float]
    denominator: Callable[[Time], float]
    aim: Optional[float]  # the ratio is to be at most this; None for a row shown only to explain another


def catalogue_over_raw(extra: int, label: str) -> Row:
    return Row(f"catalogue read / raw read of the same bytes, {label}",
               lambda t: t(f"BM_ReadTagHeaders/extra:{extra}/real_time"),
               lambda t: t(f"BM_RawRead/extra:{extra}/real_time"),
               1.5)


def per_artifact(benchmark: str, extra: int) -> Callable[[Time], float]:
    """The time per artifact of a query benchmark: its install holds the demo's 32 artifacts and `extra` more."""
    return lambda t: t(f"{benchmark}/extra:{extra}/real_time") / (extra + 32)


def per_extra_file(reader: str, extra: int) -> Callable[[Time], float]:
    """The time per extra loose file: the demo install's own time taken off, so that only the files count."""
    return lambda t: (t(f"{reader}/extra:{extra}/real_time") - t(f"{reader}/extra:0/real_time")) / extra


ROWS = [
    catalogue_over_raw(0, "demo install"),
    catalogue_over_raw(1_000, "demo + 1,000 loose files"),
    catalogue_over_raw(10_000, "demo + 10,000 loose files"),
    catalogue_over_raw(100_000, "demo + 100,000 loose files"),
    Row("catalogue: per-file cost at 100,000 loose files / at 1,000",
        per_extra_file("BM_ReadTagHeaders", 100_000), per_extra_file("BM_ReadTagHeaders", 1_000), 1.2),
    Row("raw read: per-file cost at 100,000 loose files / at 1,000 (the file system's own growth)",
        per_extra_file("BM_RawRead", 100_000), per_extra_file("BM_RawRead", 1_000), None),
    Row("catalogue: update after rewriting one loose file, 100,000 loose files / 1,000",
        lambda t: t("BM_UpdateAfterRewritingOneLooseFile/extra:100000/real_time"),
        lambda t: t("BM_UpdateAfterRewritingOneLooseFile/extra:1000/real_time"), 1.2),
    Row("save, with the install's lock and the change check / bare write of the 232 bytes with the same flushes",
        lambda t: t("BM_SaveChanges/real_time"), lambda t: t("BM_BareSafeWrite/real_time"), 1.3),
    Row("save keeping an 8 GiB sparse tail (4 runs of 4 KiB) / bare write of the same runs and holes",
        lambda t: t("BM_SaveChangesKeepingSparseTail/real_time"),
        lambda t: t("BM_BareSafeWriteWithSparseTail/real_time"), 1.5),
    Row("save keeping an 8 GiB sparse tail / save of the 232 bytes alone (what the 4 runs cost the disk)",
        lambda t: t("BM_SaveChangesKeepingSparseTail/real_time"), lambda t: t("BM_SaveChanges/real_time"), None),
    Row("save keeping an 8 MiB tail of data / bare write of the same bytes from memory",
        lambda t: t("BM_SaveChangesKeepingDenseTail/real_time"),
        lambda t: t("BM_BareSafeWriteWithDenseTail/real_time"), 1.5),
    Row("save back to a loose file and the list refresh that follows, 100,000 loose files / 1,000",
        lambda t: t("BM_SaveAndListRefresh/extra:100000/real_time"),
        lambda t: t("BM_SaveAndListRefresh/extra:1000/real_time"), 1.2),
    Row("bare safe write of that file, 100,000 loose files / 1,000 (the file system's own growth)",
        lambda t: t("BM_BareSafeWriteInFolder/extra:100000/real_time"),
        lambda t: t("BM_BareSafeWriteInFolder/extra:1000/real_time"), None),
    Row("first save of an archive artifact after the install was opened, and the list refresh, "
        "100,000 loose files / 1,000 (healthy watch)",
        lambda t: t("BM_FirstSaveAndListRefresh/extra:100000/iterations:5/real_time"),
        lambda t: t("BM_FirstSaveAndListRefresh/extra:1000/iterations:5/real_time"), 2),
    Row("revert of an override and the list refresh, 100,000 loose files / 1,000",
        lambda t: t("BM_RevertAndListRefresh/extra:100000/real_time"),
        lambda t: t("BM_RevertAndListRefresh/extra:1000/real_time"), 2),
    Row("artifact-tool's first save at 100,000 loose files / one unsorted listing and one lstat a file",
        lambda t: t("BM_FirstSaveByTheTool/real_time"), lambda t: t("BM_ListingAndLooks/real_time"), 1.5),
    Row("set of a loose artifact / show, 100,000 loose files",
        lambda t: t("BM_Set/loose/real_time"), lambda t: t("BM_Show/real_time"), 1.2),
    Row("set of an archive artifact (a first save) / show, 100,000 loose files",
        lambda t: t("BM_Set/first_save/real_time"), lambda t: t("BM_Show/real_time"), None),
    Row("set of a loose artifact / show --json, each run as a process, 100,000 loose files",
        lambda t: t("BM_ToolProcess/set/real_time"), lambda t: t("BM_ToolProcess/show_json/real_time"), 1.2),
    Row("the save inside that set (the lock, the check, the write and its two flushes), 100,000 loose files / 1 ms",
        lambda t: t("BM_SaveOfASet/real_time"), lambda t: 1e6, None),
    Row("import --dry-run of an export, 10,000 artifacts / 1,000",
        lambda t: t("BM_ImportDryRun/extra:10000/real_time"),
        lambda t: t("BM_ImportDryRun/extra:1000/real_time"), 11),
    Row("query of three terms over 100,000 loose artifacts / a plain loop decoding the same fields",
        lambda t: t("BM_QueryThreeTerms/extra:100000/real_time"),
        lambda t: t("BM_PlainLoopThreeFields/extra:100000/real_time"), 2),
    Row("query: per-artifact cost at 100,000 loose artifacts / at 1,000",
        per_artifact("BM_QueryThreeTerms", 100_000), per_artifact("BM_QueryThreeTerms", 1_000), 1.2),
    Row("plain loop: per-artifact cost at 100,000 / at 1,000 (the memory's own growth)",
        per_artifact("BM_PlainLoopThreeFields", 100_000), per_artifact("BM_PlainLoopThreeFields", 1_000), None),
    Row("the first query after a read of 100,000 loose artifacts, which decodes its fields' columns / the plain loop",
        lambda t: t("BM_FirstQueryThreeTerms/extra:100000/manual_time"),
        lambda t: t("BM_PlainLoopThreeFields/extra:100000/real_time"), None),
    Row("Used By of one tag, 100,000 loose artifacts / 1,000",
        lambda t: t("BM_UsedByLookup/extra:100000/real_time"),
        lambda t: t("BM_UsedByLookup/extra:1000/real_time"), 1.5),
    Row("definitions table and Used By index built, 100,000 loose artifacts / plain reads of their 232 bytes",
        lambda t: t("BM_BuildTables/extra:100000/real_time"),
        lambda t: t("BM_PlainReads/extra:100000/real_time"), 1.5),
    Row("memory of the table, the index and the query's decoded columns at 100,000 loose artifacts / 23.2 MB "
        "(232 bytes each)",
        lambda t: t("BM_QueryThreeTerms/extra:100000/real_time#memory_bytes"), lambda t: 23.2e6, 2),
    Row("editor: longest block of the window's thread while 100,000 loose artifacts are read and a query runs / "
        "100 ms",
        lambda t: t("BM_WindowThreadWhileReadingAndQuerying/extra:100000/iterations:1/real_time#longest_gap_ns"),
        lambda t: 100e6, 1),
    Row("editor: the read and the query of that row, with their redraws, in all / 100 ms",
        lambda t: t("BM_WindowThreadWhileReadingAndQuerying/extra:100000/iterations:1/real_time"),
        lambda t: 100e6, None),
    Row("editor: the same longest block with the list sorted by a field column (stone, beside collection) / "
        "100 ms",
        lambda t: t("BM_WindowThreadSortedByAFieldColumn/extra:100000/iterations:1/real_time#longest_gap_ns"),
        lambda t: 100e6, 1),
    Row("editor: a query put into the full list at once, until its rows are shown, 100,000 loose artifacts / "
        "10,000",
        lambda t: t("BM_FilterQueryPutIn/extra:100000/manual_time"),
        lambda t: t("BM_FilterQueryPutIn/extra:10000/manual_time"), 15),
    Row("editor: that query cleared, until every row is shown, 100,000 / 10,000",
        lambda t: t("BM_FilterQueryCleared/extra:100000/manual_time"),
        lambda t: t("BM_FilterQueryCleared/extra:10000/manual_time"), 15),
    Row("editor: the query put in with the accessibility bridge on, every cell read, 100,000 / 10,000",
        lambda t: t("BM_FilterQueryPutInWithBridge/extra:100000/iterations:5/manual_time"),
        lambda t: t("BM_FilterQueryPutInWithBridge/extra:10000/iterations:5/manual_time"), 15),
    Row("editor: the query cleared with the bridge on, every cell read, 100,000 / 10,000",
        lambda t: t("BM_FilterQueryClearedWithBridge/extra:100000/iterations:5/manual_time"),
        lambda t: t("BM_FilterQueryClearedWithBridge/extra:10000/iterations:5/manual_time"), 15),
    Row("editor: the query put in with the bridge on, the cells in view read, 100,000 / 10,000",
        lambda t: t("BM_FilterQueryPutInWithBridgeCellsInView/extra:100000/iterations:5/manual_time"),
        lambda t: t("BM_FilterQueryPutInWithBridgeCellsInView/extra:10000/iterations:5/manual_time"), 15),
    Row("editor: the query cleared with the bridge on, the cells in view read, 100,000 / 10,000",
        lambda t: t("BM_FilterQueryClearedWithBridgeCellsInView/extra:100000/iterations:5/manual_time"),
        lambda t: t("BM_FilterQueryClearedWithBridgeCellsInView/extra:10000/iterations:5/manual_time"), 15),
    Row("editor: Qt letting go of the interfaces of every cell, without a change of the rows, 100,000 / 10,000 "
        "(the bridge's own growth)",
        lambda t: t("BM_ScreenReaderCellsLetGoWithBridge/extra:100000/iterations:5/manual_time"),
        lambda t: t("BM_ScreenReaderCellsLetGoWithBridge/extra:10000/iterations:5/manual_time"), None),
    Row("editor: the query put in with the bridge on, every cell read, 10,000 / 0.5 s",
        lambda t: t("BM_FilterQueryPutInWithBridge/extra:10000/iterations:5/manual_time"), lambda t: 0.5e9, 1),
    Row("editor: the query cleared with the bridge on, every cell read, 10,000 / 0.5 s",
        lambda t: t("BM_FilterQueryClearedWithBridge/extra:10000/iterations:5/manual_time"),
        lambda t: 0.5e9, 1),
    Row("editor: longest block of the window's thread while a query is put into the full list at once and "
        "cleared, 100,000 / 100 ms",
        lambda t: t("BM_WindowThreadWhileAQueryIsPutInAndCleared/extra:100000/iterations:3/real_time"
                    "#longest_gap_ns"),
        lambda t: 100e6, 1),
    Row("editor: opening an artifact, catalogue 10 times the demo's / demo catalogue",
        lambda t: t("BM_OpenArtifactInEditor/scale:10/real_time"),
        lambda t: t("BM_OpenArtifactInEditor/scale:1/real_time"), 1.5),
    Row("editor: the same with the layout and paint that follow the open",
        lambda t: t("BM_OpenArtifactAndRepaint/scale:10/real_time"),
        lambda t: t("BM_OpenArtifactAndRepaint/scale:1/real_time"), 1.5),
    Row("editor: one edit and its repaint with the bytes view open / closed",
        lambda t: t("BM_EditWithBytesView/open:1/iterations:2000/real_time"),
        lambda t: t("BM_EditWithBytesView/open:0/iterations:2000/real_time"), 1.2),
    Row("editor: undo of the effect modifiers panel's OK / the OK itself",
        lambda t: t("BM_UndoOfPanelOk/iterations:300/real_time"),
        lambda t: t("BM_PanelOk/iterations:300/real_time"), 1.2),
    Row("list --where QUERY (three terms) / list, 100,000 loose artifacts",
        lambda t: t("BM_ToolProcess/list_where/real_time"), lambda t: t("BM_ToolProcess/list/real_time"), 1.3),
    Row("refs TAG / list, 100,000 loose artifacts",
        lambda t: t("BM_ToolProcess/refs/real_time"), lambda t: t("BM_ToolProcess/list/real_time"), 1.3),
    Row("check / list, 100,000 loose artifacts",
        lambda t: t("BM_ToolProcess/check/real_time"), lambda t: t("BM_ToolProcess/list/real_time"), 1.3),
    Row("list / raw read of the same loose files (one open, one read, one close each), 100,000",
        lambda t: t("BM_ToolProcess/list/real_time"), lambda t: t("BM_RawReadOfTheLooseFiles/real_time"), 1.0),
    Row("start to the process's end: artifact-editor at 100,000 loose files / list",
        lambda t: t("BM_StartToWindowShown/editor_100000/real_time"),
        lambda t: t("BM_ToolProcess/list/real_time"), 1.3),
    Row("editor: longest block of the window's thread during F5 at 100,000 loose artifacts / 100 ms",
        lambda t: t("BM_WindowThreadDuringReload/extra:100000/iterations:1/real_time#longest_gap_ns"),
        lambda t: 100e6, 1),
    Row("editor: longest block of the window's thread while another install of 100,000 loose artifacts is opened "
        "/ 100 ms",
        lambda t: t("BM_WindowThreadDuringOpenInstall/extra:100000/iterations:1/real_time#longest_gap_ns"),
        lambda t: 100e6, 1),
    Row("start to first paint: artifact-editor on the demo / the list window's widgets made with Qt alone",
        lambda t: t("BM_StartToFirstPaint/editor/manual_time"),
        lambda t: t("BM_StartToFirstPaint/bare_list/manual_time"), 1.1),
    Row("start to first paint: artifact-editor at 100,000 loose files / raw read of the same files",
        lambda t: t("BM_StartToFirstPaint/editor_100000/manual_time"),
        lambda t: t("BM_RawRead/extra:100000/real_time"), 1.3),
    Row("start to first paint: the list window's widgets made with Qt alone / a bare QMainWindow",
        lambda t: t("BM_StartToFirstPaint/bare_list/manual_time"),
        lambda t: t("BM_StartToFirstPaint/bare/manual_time"), None),
    Row("start to the process's end: artifact-editor on the demo / a bare QMainWindow",
        lambda t: t("BM_StartToWindowShown/editor/real_time"),
        lambda t: t("BM_StartToWindowShown/bare/real_time"), 1.3),
    Row("start to the process's end: artifact-editor / the list window's widgets made with Qt alone",
        lambda t: t("BM_StartToWindowShown/editor/real_time"),
        lambda t: t("BM_StartToWindowShown/bare_list/real_time"), None),
    Row("peak memory at 100,000 loose files: list --where QUERY / list",
        lambda t: t("BM_PeakMemory/list_where/iterations:1#peak_rss"),
        lambda t: t("BM_PeakMemory/list/iterations:1#peak_rss"), 1.2),
    Row("peak memory at 100,000 loose files: refs TAG / list",
        lambda t: t("BM_PeakMemory/refs/iterations:1#peak_rss"),
        lambda t: t("BM_PeakMemory/list/iterations:1#peak_rss"), 1.2),
    Row("peak memory at 100,000 loose files: check / list",
        lambda t: t("BM_PeakMemory/check/iterations:1#peak_rss"),
        lambda t: t("BM_PeakMemory/list/iterations:1#peak_rss"), 1.2),
    Row("peak memory at 100,000 loose files: export to standard output / list",
        lambda t: t("BM_PeakMemory/export/iterations:1#peak_rss"),
        lambda t: t("BM_PeakMemory/list/iterations:1#peak_rss"), 1.5),
    Row("peak memory at 100,000 loose files: export --output / list",
        lambda t: t("BM_PeakMemory/export_to_file/iterations:1#peak_rss"),
        lambda t: t("BM_PeakMemory/list/iterations:1#peak_rss"), 1.5),
    Row("peak memory at 100,000 loose files: import of the export / list",
        lambda t: t("BM_PeakMemory/import/iterations:1#peak_rss"),
        lambda t: t("BM_PeakMemory/list/iterations:1#peak_rss"), 1.5),
    Row("peak memory at 100,000 loose files: import --dry-run of the export / list",
        lambda t: t("BM_PeakMemory/import_dry_run/iterations:1#peak_rss"),
        lambda t: t("BM_PeakMemory/list/iterations:1#peak_rss"), 1.5),
    Row("peak memory at 100,000 loose files: import --dry-run of the export with 100 MiB of whitespace / list",
        lambda t: t("BM_PeakMemory/import_whitespace/iterations:1#peak_rss"),
        lambda t: t("BM_PeakMemory/list/iterations:1#peak_rss"), 1.5),
    Row("peak memory at 100,000 loose files: import of one string of 100 MiB (refused) / list",
        lambda t: t("BM_PeakMemory/import_long_string/iterations:1#peak_rss"),
        lambda t: t("BM_PeakMemory/list/iterations:1#peak_rss"), 1.5),
    Row("peak memory at 215,000 loose files: import --dry-run of their export of about 300 MB / list",
        lambda t: t("BM_PeakMemoryOfLargeExport/import_dry_run/iterations:1#peak_rss"),
        lambda t: t("BM_PeakMemoryOfLargeExport/list/iterations:1#peak_rss"), 1.5),
]


# The fields of a benchmark's report that are no counters of its own.
REPORT_FIELDS = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
                 "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit",
                 "aggregate_name", "aggregate_unit", "error_occurred", "error_message"}


def load_times(paths: list[str]) -> dict[str, float]:
    """Real time in nanoseconds by benchmark name, and each counter by "NAME#COUNTER": the median when there
    are repetitions."""
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
    single: dict[str, float] = {}
    median: dict[str, float] = {}
    for path in paths:
        with open(path, encoding="utf-8") as report:
            for run in json.load(report)["benchmarks"]:
                if run.get("error_occurred"):
                    continue
                if run["run_type"] == "iteration" and run.get("repetitions", 1) <= 1:
                    into = single
                elif run["run_type"] == "aggregate" and run.get("aggregate_name") == "median":
                    into = median
                else:
                    continue
                into[run["run_name"]] = run["real_time"] * scale[run["time_unit"]]
                for counter, value in run.items():
                    if counter not in REPORT_FIELDS and isinstance(value, (int, float)):
                        into[f"{run['run_name']}#{counter}"] = float(value)
    return {**single, **median}


def main() -> int:
    times = load_times(sys.argv[1:])
    width = max(len(row.label) for row in ROWS)
    print(f"{'ratio':<{width}}  {'measured':>8}  {'aim':>6}")
    for row in ROWS:
        aim = "" if row.aim is None else f"<= {row.aim}"
        try:
            ratio = row.numerator(times.__getitem__) / row.denominator(times.__getitem__)
        except KeyError as missing:
            print(f"{row.label:<{width}}  {'no run':>8}  {aim:>6}  (no result for {missing})")
            continue
        verdict = "" if row.aim is None or ratio <= row.aim else "missed"
        print(f"{row.label:<{width}}  {ratio:8.2f}  {aim:>6}  {verdict}".rstrip())
    return 0


if __name__ == "__main__":
    sys.exit(main())
