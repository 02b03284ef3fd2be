#!/usr/bin/env python3
"""A headless run without --save-dir plays in a temporary folder of its own; Ctrl-C, kill and a
closed terminal (SIGINT, SIGTERM, SIGHUP) end it with that signal, the folder removed first.

  a_run_ended_by_a_signal_leaves_no_temporary_folder.py MILKATOS
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def end_a_run(program, sig):
    """What is wrong after a run ended by `sig`, or None."""
    tmp = tempfile.mkdtemp(prefix="milkatos-signal-")
    try:
        run = subprocess.Popen([program, "--headless", "--max-seconds", "1000000", "--progress", "3"],
                               env=dict(os.environ, TMPDIR=tmp), stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
        deadline = time.monotonic() + 60
        while not any(os.path.exists(os.path.join(tmp, f, "savedata.xml")) for f in os.listdir(tmp)):
            if run.poll() is not None or time.monotonic() > deadline:
                run.kill()
                return f"the run never saved into a temporary folder: {run.stderr.read().decode()[-400:]}"
            time.sleep(0.01)
        run.send_signal(sig)
        status = run.wait(timeout=60)
        run.stderr.close()
        if status != -sig:
            return f"the run ended with status {status}, not by the signal"
        if os.listdir(tmp):
            return f"left behind: {os.listdir(tmp)}"
        return None
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def main():
    program = sys.argv[1]
    for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        problem = end_a_run(program, sig)
        if problem:
            print(f"{signal.Signals(sig).name}: {problem}")
            return 1
    print("SIGINT, SIGTERM and SIGHUP each ended a run and removed its temporary folder")
    return 0


if __name__ == "__main__":
    sys.exit(main())
