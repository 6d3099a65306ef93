#!/usr/bin/env python3
"""Writes the daylight-saving fixtures of the engine's time-zone tests and
their expected results, worked out with Python's own zone database
(zoneinfo), apart from the program's code.

Each fixture is a day of 15-minute records of a logger whose clock follows
Europe/Paris, written in its wall-clock time, "dd/mm/yyyy hh:mm:ss;T" with
T = 1, 2, ... in record order: the last Sunday of October 2026 (25 hours,
02:00 to 02:45 written twice) and the last Sunday of March 2026 (23 hours,
no 02:xx). The expected results give, for a grid of 15-minute steps in a
fixed offset, each step's time, its mean T and its record count: a regular
series, one record per step.

Run from anywhere: python3 make_expected.py
"""
from datetime import datetime, timedelta, timezone
from pathlib import Path
from zoneinfo import ZoneInfo

HERE = Path(__file__).resolve().parent
PARIS = ZoneInfo("Europe/Paris")
STEP = timedelta(minutes=15)
OUTPUTS = {"utc+01": timezone(timedelta(hours=1)), "utc": timezone.utc}


def stamp(moment):
    return moment.strftime("%d/%m/%Y %H:%M:%S")


def day_records(year, month, day):
    """The UTC instants of a local day's records, every 15 minutes."""
    start = datetime(year, month, day, tzinfo=PARIS).astimezone(timezone.utc)
    end = (datetime(year, month, day, tzinfo=PARIS) + timedelta(days=1)).astimezone(timezone.utc)
    moments = []
    moment = start
    while moment < end:
        moments.append(moment)
        moment += STEP
    return moments


def write(path, lines):
    path.write_bytes("".join(line + "\r\n" for line in lines).encode("ascii"))


for name, day in {"paris_october": (2026, 10, 25), "paris_march": (2026, 3, 29)}.items():
    moments = day_records(*day)
    write(HERE / f"{name}.csv",
          ["Date;T"] + [f"{stamp(m.astimezone(PARIS))};{i}" for i, m in enumerate(moments, 1)])
    for suffix, output in OUTPUTS.items():
        write(HERE / f"{name}_{suffix}.txt",
              [f"{stamp(m.astimezone(output))};{i};1" for i, m in enumerate(moments, 1)])
