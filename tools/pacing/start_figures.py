#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What starting Tavrix costs, with the rendered music in the cache and without, and what its
idle menu wakes with the music on and off.

  tools/pacing/start_figures.py --tavrix build/release/game/tavrix [--rounds 5] [--seconds 10]
                                [--driver disk|pulseaudio|...]

Starts Xvfb (1920x1080), then in each round starts the game twice: cold, with an empty cache
folder (XDG_CACHE_HOME), so that the tune is rendered and kept, and warm, with the cache the
cold start has just filled. Each start is followed until the menu is shown and the process has
gone idle (less than 5 ms of CPU in 0.5 s). Prints one line per start and a median per kind:

  cpu_s          user+system time of the whole process from its start to the idle menu
  menu_s         wall time from the start until the menu window is shown
  idle_s         wall time from the start until the process is idle at the menu
  peak_rss_mib   the most the process was resident meanwhile (VmHWM)
  rss_mib        resident at the idle menu (VmRSS): the steady figure
  over_mib       peak_rss_mib - rss_mib

After the warm start it measures the idle menu for N seconds with the music on, then with the
music switched off in the settings dialog:

  audio_threads  SDL's audio threads (named SDLAudio...)
  audio_wake_s   their voluntary context switches per second (each a sleep that ended)
  main_wake_s    the main thread's
  all_wake_s     every thread's
  cpu_pct        user+system time over the window, % of one core

The sound goes through SDL's disk driver into /dev/null unless --driver names another (a
PulseAudio server must then be running for the user). Needs the Debian packages xvfb and
xdotool. A figure tool, not a test: it judges nothing; on a shared machine the other loads show.
"""
import argparse, os, shutil, signal, subprocess, sys, tempfile, time

from process_figures import fmt, medians, proc_cpu, start_xvfb, status_kib, threads, woke

SCREEN = (1920, 1080)
MENU_SIZE = (358, 317)
SETTINGS_SIZE = (303, 286)
# The menu and the settings dialog are centred on the screen, their clients inside 5- and
# 2-pixel frames.
MENU = ((SCREEN[0] - MENU_SIZE[0]) // 2 + 5, (SCREEN[1] - MENU_SIZE[1]) // 2 + 5)
SETS = ((SCREEN[0] - SETTINGS_SIZE[0]) // 2 + 2, (SCREEN[1] - SETTINGS_SIZE[1]) // 2 + 2)


class XServer:
    def __init__(self):
        self.xvfb, name = start_xvfb(SCREEN)
        self.env = dict(os.environ, DISPLAY=name)

    def xdotool(self, *args):
        return subprocess.run(['xdotool', *args], env=self.env, capture_output=True, text=True, timeout=15).stdout

    def window_shown(self, size):
        for wid in self.xdotool('search', '--onlyvisible', '--name', '^Tavrix$').split():
            geometry = self.xdotool('getwindowgeometry', wid)
            if f'Geometry: {size[0]}x{size[1]}' in geometry:
                return True
        return False

    def click(self, base, x, y):
        self.xdotool('mousemove', str(base[0] + x), str(base[1] + y), 'click', '1')
        time.sleep(0.4)

    def close(self):
        self.xvfb.terminate()
        self.xvfb.wait()


def start(x, args, cache, work):
    env = dict(x.env, XDG_CACHE_HOME=cache, SDL_AUDIODRIVER=args.driver)
    # A sound server is found through the user's runtime folder.
    env.setdefault('XDG_RUNTIME_DIR', work)
    if args.driver == 'disk':
        env['SDL_DISKAUDIOFILE'] = '/dev/null'
    tavrix = os.path.abspath(args.tavrix)
    t0 = time.monotonic()
    p = subprocess.Popen([tavrix, '--scale', '1'], cwd=os.path.dirname(tavrix), env=env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    menu_s = None
    while menu_s is None and time.monotonic() - t0 < 30:
        if p.poll() is not None:
            sys.exit(f'start_figures.py: the game ended with exit code {p.returncode} before its menu')
        if x.window_shown(MENU_SIZE):
            menu_s = time.monotonic() - t0
        time.sleep(0.05)
    if menu_s is None:
        sys.exit('start_figures.py: no menu within 30 s')
    last = proc_cpu(p.pid)
    while time.monotonic() - t0 < 60:
        time.sleep(0.5)
        now = proc_cpu(p.pid)
        if now - last < 0.005:
            break
        last = now
    fig = dict(cpu_s=proc_cpu(p.pid), menu_s=menu_s, idle_s=time.monotonic() - t0,
               peak_rss_mib=status_kib(p.pid, 'VmHWM') / 1024, rss_mib=status_kib(p.pid, 'VmRSS') / 1024)
    fig['over_mib'] = fig['peak_rss_mib'] - fig['rss_mib']
    return p, fig


def idle(pid, seconds):
    t0, c0, before = time.monotonic(), proc_cpu(pid), threads(pid)
    time.sleep(seconds)
    t, after = time.monotonic() - t0, threads(pid)
    woken = woke(before, after)
    audio = [tid for tid, (name, _) in after.items() if name.startswith('SDLAudio')]
    return dict(audio_threads=len(audio), audio_wake_s=sum(woken[tid] for tid in audio) / t,
                main_wake_s=woken.get(str(pid), 0) / t, all_wake_s=sum(woken.values()) / t,
                cpu_pct=100 * (proc_cpu(pid) - c0) / t)


def music_off(x):
    x.click(MENU, 134 + 41, 120 + 12)  # "настройки"
    x.click(SETS, 72 + 10, 208 + 8)  # "Музыка"
    x.click(SETS, 110 + 37, 240 + 12)  # "Ок!"
    time.sleep(2)  # the device closes on a thread of its own


def stop(p):
    p.send_signal(signal.SIGTERM)
    try:
        p.wait(10)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--tavrix', required=True, help='path of the built game (beside its Muzik/)')
    ap.add_argument('--rounds', type=int, default=5)
    ap.add_argument('--seconds', type=float, default=10)
    ap.add_argument('--driver', default='disk', help="SDL's audio driver (SDL_AUDIODRIVER), default disk")
    args = ap.parse_args()
    missing = [t for t in ('Xvfb', 'xdotool') if not shutil.which(t)]
    if missing:
        sys.exit('start_figures.py: missing ' + ' '.join(missing) + ' (see --help for the packages)')
    x = XServer()
    rows = {'cold': [], 'warm': [], 'menu-music-on': [], 'menu-music-off': []}
    work = tempfile.mkdtemp(prefix='tavrix-start-')
    try:
        for r in range(args.rounds):
            cache = os.path.join(work, f'cache{r}')
            os.makedirs(cache)
            for kind in ('cold', 'warm'):
                p, fig = start(x, args, cache, work)
                fig['cache'] = 'kept' if os.path.exists(os.path.join(cache, 'Tavrix', 'music.cache')) else 'none'
                rows[kind].append(fig)
                print(f'round={r + 1} start={kind} {fmt(fig, 3)}', flush=True)
                if kind == 'warm':
                    for case in ('menu-music-on', 'menu-music-off'):
                        if case == 'menu-music-off':
                            music_off(x)
                        m = idle(p.pid, args.seconds)
                        rows[case].append(m)
                        print(f'round={r + 1} {case} {fmt(m, 3)}', flush=True)
                stop(p)
                time.sleep(0.5)
    finally:
        x.close()
        shutil.rmtree(work, ignore_errors=True)
    for kind, figs in rows.items():
        if figs:
            print(f'median {kind} {fmt(medians(figs), 3)}')


if __name__ == '__main__':
    main()
