"""The headless driver as the play-through scripts drive it: commands in on a pipe, one
JSON line read back per `dump`."""

import json
import subprocess


class Driver:
    def __init__(self, binary, *options):
        """`options` go before the script argument ("--store", FILE, "--seed", "7")."""
        self.proc = subprocess.Popen([binary, *options, "-"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True)

    def send(self, *lines):
        for line in lines:
            self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def dump(self):
        self.send("dump")
        line = self.proc.stdout.readline()
        if not line:
            raise SystemExit("the driver has gone")
        return json.loads(line)

    def close(self):
        self.send("quit")
        self.proc.stdin.close()
        self.proc.wait(timeout=30)
