# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the figure tools read of a running game and its X server: CPU time, memory and the
wake-ups of each thread from /proc, an Xvfb of a given size, and the lines the figures print in.
Imported by play_figures.py and start_figures.py, which run beside it."""
import os, statistics, subprocess

HZ = os.sysconf('SC_CLK_TCK')


def proc_cpu(pid):
    """User and system time of the whole process, in seconds."""
    with open(f'/proc/{pid}/stat') as f:
        fields = f.read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / HZ


def run_time(pid):
    """CPU time of the live threads of the process, to the nanosecond (schedstat), in seconds."""
    total = 0
    for tid in os.listdir(f'/proc/{pid}/task'):
        try:
            with open(f'/proc/{pid}/task/{tid}/schedstat') as f:
                total += int(f.read().split()[0])
        except OSError:
            pass
    return total / 1e9


def status_kib(pid, key):
    """A figure of /proc/PID/status in KiB (VmRSS, VmHWM), 0 when it is not there."""
    with open(f'/proc/{pid}/status') as f:
        for line in f:
            if line.startswith(key + ':'):
                return int(line.split()[1])
    return 0


def threads(pid):
    """Every thread by id: (name, voluntary context switches, each a sleep that ended)."""
    out = {}
    for tid in os.listdir(f'/proc/{pid}/task'):
        try:
            with open(f'/proc/{pid}/task/{tid}/comm') as f:
                name = f.read().strip()
            with open(f'/proc/{pid}/task/{tid}/status') as f:
                vol = next(int(l.split()[1]) for l in f if l.startswith('voluntary_ctxt_switches'))
            out[tid] = (name, vol)
        except (OSError, StopIteration):
            pass
    return out


def woke(before, after):
    """The wake-ups of each thread between two readings of threads(), by id."""
    return {tid: vol - before.get(tid, (name, 0))[1] for tid, (name, vol) in after.items()}


def start_xvfb(screen):
    """An Xvfb of the given (width, height), and its display's name once it takes clients."""
    r, w = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(w), '-screen', '0', f'{screen[0]}x{screen[1]}x24',
                             '-nolisten', 'tcp'], pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    num = b''
    while not num.endswith(b'\n'):
        num += os.read(r, 16)
    os.close(r)
    return xvfb, ':' + num.decode().strip()


def fmt(fig, digits):
    return ' '.join(f'{k}={v:.{digits}f}' if isinstance(v, float) else f'{k}={v}' for k, v in fig.items())


def medians(figs):
    """The median of each number over the figures of several rounds."""
    numbers = [k for k, v in figs[0].items() if isinstance(v, (int, float))]
    return {k: statistics.median(f[k] for f in figs) for k in numbers}
