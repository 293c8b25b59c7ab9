"""What the scripts that play the real program share: a tmux session to type
into and read the screen of, and a list of failed checks reported at the end.
"""
import os
import subprocess
import time


class Session:
    """A tmux session of its own, named after the script and its process."""

    def __init__(self, name):
        self.name = f"{name}-{os.getpid()}"

    def tmux(self, *args):
        return subprocess.run(["tmux", *args], capture_output=True, text=True, check=True).stdout

    def start(self, command, width=80, height=25):
        self.tmux("new-session", "-d", "-s", self.name, "-x", str(width), "-y", str(height),
                  "-e", "TERM=xterm-256color", "-e", "NO_COLOR=", command)

    def screen(self, attributes=False):
        args = ["capture-pane", "-t", self.name, "-p"] + (["-e"] if attributes else [])
        return self.tmux(*args).split("\n")

    def wait_for(self, text, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if any(text in line for line in self.screen()):
                return
            time.sleep(0.05)
        raise AssertionError(f"never saw {text!r} on the screen:\n" + "\n".join(self.screen()))

    def resize(self, width, height):
        self.tmux("resize-window", "-t", self.name, "-x", str(width), "-y", str(height))

    def type_line(self, line, then_wait_for):
        self.tmux("send-keys", "-t", self.name, "-l", line)
        self.tmux("send-keys", "-t", self.name, "Enter")
        self.wait_for(then_wait_for)

    def kill(self):
        subprocess.run(["tmux", "kill-session", "-t", self.name], capture_output=True)


class Checks:
    def __init__(self):
        self.failures = []

    def check(self, condition, message):
        if not condition:
            self.failures.append(message)

    def report(self):
        """Prints each failure; the script's exit status."""
        for failure in self.failures:
            print("FAILED:", failure)
        return 1 if self.failures else 0
