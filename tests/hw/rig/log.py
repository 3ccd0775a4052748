"""The rig's own lines in the run's output, stamped with the time."""
import time


def log(text):
    print(f"[rig {time.strftime('%H:%M:%S')}] {text}", flush=True)
