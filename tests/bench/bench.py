"""Generates large inventories and measures the write operation on them.

usage: bench.py BUILD-DIRECTORY
"""

import csv
import json
import random
import re
import statistics
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timedelta
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
RUNS = 7
RECORDS = 200_000
DEVICES = 40_000
WRITERS = ("HTML", "Text")


def cim_class(name, types, instances):
    properties = [{"name": key, "type": kind} for key, kind in types.items()]
    return {"name": name, "properties": properties, "instances": instances}


def write_inventory(path, classes):
    system = cim_class("TARVO_OperatingSystem", {"OSType": "integer"}, [{"values": {"OSType": 36}}])
    version = {"dataSourceMajorVersion": "1", "dataSourceMinorVersion": "3"}
    path.write_text(json.dumps({"system": version, "classes": [system, *classes]}))
    return path


def log_records(count):
    start = datetime(2026, 3, 1)
    records = [{
        "RecordID": str(n),
        "MessageTimestamp": (start + timedelta(seconds=n)).isoformat(),
        "LogName": "/var/log/messages",
        "Source": ("kernel", "sshd", "cron", "diskwatch")[n % 4],
        "Message": f"request {n:07} on /dev/sd{'abcd'[n % 4]} was retried after a time-out, "
                   f"sector {n * 7919 % 10**9:09}, queue {n % 32}",
    } for n in range(count)]
    random.Random(1).shuffle(records)
    return records


def log_inventory(path, records):
    types = dict.fromkeys(records[0], "string") | {"MessageTimestamp": "datetime"}
    instances = [{"values": record} for record in records]
    return write_inventory(path, [cim_class("TARVO_LinuxEventLogRecord", types, instances)])


def device_inventory(path, count):
    """Each logical device is tied to a PCI device of its own, in a slot of its own."""

    def things(name, prefix, **texts):
        return cim_class(name, dict.fromkeys(texts, "string"), [
            {"id": f"{prefix}{n}", "values": {key: text.format(n=n, kind=n % 20)
                                              for key, text in texts.items()}}
            for n in range(count)])

    def ties(name, **prefixes):
        return cim_class(name, dict.fromkeys(prefixes, "reference"), [
            {"values": {role: f"{prefix}{n}" for role, prefix in prefixes.items()}}
            for n in range(count)])

    return write_inventory(path, [
        things("TARVO_LogicalDevice", "device", DeviceClass="class {kind}", ElementName="Dev {n}"),
        things("TARVO_PCIDevice", "pci", ClassCode="code {kind}", Description="Adapter {n}"),
        things("TARVO_SystemSlot", "slot", SlotDesignation="Slot {n}", CurrentUsage="3"),
        ties("TARVO_DeviceIdentity", SystemElement="pci", SameElement="device"),
        ties("TARVO_DeviceInSlot", Antecedent="slot", Dependent="pci"),
    ])


def log_database(path, records):
    """Keys are integers, which spares sqlite3 the conversion that the plug-in has to make."""
    table = path.with_suffix(".csv")
    with table.open("w", newline="") as file:
        csv.writer(file).writerows(record.values() for record in records)
    subprocess.run(["sqlite3", path, "create table log(RecordID integer, MessageTimestamp, "
                    "LogName, Source, Message)", f".import --csv {table} log"], check=True)
    return path


def median_ms(work, measure):
    """`measure` gets a new output path each time, since replacing a large file has its own cost."""
    times = []
    for _ in range(RUNS):
        with tempfile.TemporaryDirectory(dir=work) as folder:
            times.append(measure(Path(folder) / "out"))
    return statistics.median(times)


def timed(action):
    def measure(output):
        start = time.perf_counter()
        with output.open("wb") as file:
            action(file)
        return 1000 * (time.perf_counter() - start)

    return measure


def writing(writer, inventory):
    def measure(output):
        command = [BUILD / "zulhost", "--verbose", "--writer", writer, inventory, output]
        log = subprocess.run(command, check=True, capture_output=True, text=True).stderr
        return float(re.search(r"wrote \w+ in ([\d.]+) ms", log)[1])

    return measure


def verdict(value, limit):
    return f"(at most {limit}: {'met' if value <= limit else 'MISSED'})"


def compare_speed(work, inventory, database):
    query = "select MessageTimestamp, Source, Message from log order by RecordID"
    writing("HTML", inventory)(work / "site")
    page = (work / "site" / "syslog_messages.html").read_bytes()

    ours = median_ms(work, writing("HTML", inventory))
    sqlite = median_ms(work, timed(lambda file: subprocess.run(
        ["sqlite3", "-html", database, query], stdout=file, check=True)))
    floor = median_ms(work, timed(lambda file: file.write(page)))
    print(f"Speed: {RECORDS:,} shuffled log records as HTML")
    print(f"  write operation   {ours:7.1f} ms")
    print(f"  sqlite3 -html     {sqlite:7.1f} ms   ratio {ours / sqlite:.3f} "
          f"{verdict(ours / sqlite, 1)}, aim {verdict(ours / sqlite, 0.5)}")
    print(f"  bare write        {floor:7.1f} ms   ratio {ours / floor:.1f}, "
          f"{len(page) / 1e6:.1f} MB")


def compare_growth(work, name, small, large):
    print(f"Growth: {name}")
    for writer in WRITERS:
        before, after = (median_ms(work, writing(writer, each)) for each in (small, large))
        print(f"  {writer}  {before:6.1f} ms to {after:6.1f} ms   ratio {after / before:.1f} "
              f"{verdict(after / before, 15)}")


def measure_memory(work, inventory):
    print(f"Memory: what writing {RECORDS:,} log records adds to the loaded container")
    for writer in WRITERS:
        added = int(subprocess.check_output(
            [BUILD / "write_memory", BUILD / "libreport.so", writer, inventory, work / "site"]))
        print(f"  {writer}  {added / RECORDS:.0f} bytes a record {verdict(added / RECORDS, 150)}")


def main(work):
    records = log_records(RECORDS)
    log = log_inventory(work / "log.json", records)
    print(f"Each time is the median of {RUNS} runs.")
    compare_speed(work, log, log_database(work / "log.db", records))
    compare_growth(work, f"{RECORDS // 10:,} to {RECORDS:,} log records",
                   log_inventory(work / "short-log.json", log_records(RECORDS // 10)), log)
    compare_growth(work, f"{DEVICES // 10:,} to {DEVICES:,} devices in slots",
                   device_inventory(work / "few-devices.json", DEVICES // 10),
                   device_inventory(work / "devices.json", DEVICES))
    measure_memory(work, log)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as directory:
        main(Path(directory))
