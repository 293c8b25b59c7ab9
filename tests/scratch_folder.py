"""The scratch folders of the browser tests."""

import shutil
import time


def remove_folder(folder):
    """Removes a scratch folder, giving a browser helper that is still going
    away (the crash handler outlives the browser by a moment) time to stop
    writing into its profile."""
    for _ in range(25):
        try:
            shutil.rmtree(folder)
            return
        except OSError:
            time.sleep(0.2)
    shutil.rmtree(folder, ignore_errors=True)
