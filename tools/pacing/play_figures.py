#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a level start and steady play cost, Tavrix side by side with KDE's KGoldrunner, on one X server.

  tools/pacing/play_figures.py --tavrix build/release/game/tavrix [--rounds 5] [--seconds 15]
                               [--screen 1920x1080] [--scale auto|N] [--window] [--sound]
                               [--no-peer] [--menu] [--perf FILE] [--shots DIR]

Starts Xvfb (of the given size, default 1920x1080) with openbox, then plays interleaved rounds:
in each round every game is started, put into steady play, steered with arrow keys once a second,
and measured for a window of N seconds. Tavrix runs at the given scale (its --scale, default
auto) over the whole screen, or in an ordinary window with --window. Prints one line per game
and round and a median per game:

  cpu_game_pct   time on a CPU of the process's threads over the window (schedstat, to the
                 nanosecond; a thread that ends within it takes its share along), % of one core
  cpu_x_pct      the same for the X server
  game_x_pct     the sum of the two
  wake_main_s    voluntary context switches of the main thread per second (its wake-ups)
  wake_all_s     voluntary context switches of all threads per second
  threads        threads of the process at the end of the window
  rss_mib        resident set at the end of the window (VmRSS)
  px_s           pixels drawn on the screen per second (X DAMAGE, raw rectangles on the root),
                 over a window a third as long that follows (the reports cost the server time)
  px_tick        px_s / 64 (for Tavrix, the pixels presented per tick)

and for Tavrix, over the first 0.5 s after "старт" is clicked on the menu (the game window shown,
the first picture of the maze 200 ms later):

  start_game_ms  CPU time of the game
  start_x_ms     CPU time of the X server
  start_ms       the sum of the two
  start_screens  pixels drawn on the screen, in whole screens

  menu_*         Tavrix at its menu before a game, over the same window length (--menu)

With --sound, Tavrix plays with its sound and music on through SDL's disk driver and KGoldrunner
with its sound on through OpenAL Soft's wave writer, both into /dev/null; without it, both are
silent.

Needs the Debian packages xvfb openbox xdotool python3-xlib dbus-daemon, kgoldrunner unless
--no-peer, linux-perf for --perf and imagemagick for --shots. A figure tool, not a test: it judges
nothing, and on a shared machine the other loads show in every figure (the rounds are interleaved
so that both games see them alike).
"""
import argparse, os, random, shutil, signal, subprocess, sys, tempfile, threading, time

from process_figures import fmt, medians, run_time, start_xvfb, status_kib, threads, woke

try:
    from Xlib import X, display as xdisplay
    from Xlib.ext import damage
except ImportError:
    sys.exit('play_figures.py: needs python3-xlib (apt-get install python3-xlib)')

START_WINDOW_S = 0.5


class DamageCounter:
    """Sums the area of every rectangle the X server reports drawn on the screen, while it listens:
    the server's reports cost it time of its own, so nothing listens while CPU is measured."""

    def __init__(self, name):
        self.d = xdisplay.Display(name)
        self.d.damage_query_version()
        self.listening = None
        self.lock = threading.Lock()
        self.area = 0
        self.rects = 0
        self.stop = False
        self.t = threading.Thread(target=self.run, daemon=True)
        self.t.start()

    def run(self):
        while not self.stop:
            with self.lock:
                while self.d.pending_events():
                    a = getattr(self.d.next_event(), 'area', None)
                    if a is not None:
                        self.area += a.width * a.height
                        self.rects += 1
            time.sleep(0.002)

    def listen(self, on):
        with self.lock:
            if on and self.listening is None:
                self.listening = self.d.screen().root.damage_create(damage.DamageReportRawRectangles)
            elif not on and self.listening is not None:
                self.d.damage_destroy(self.listening)
                self.listening = None
            self.d.flush()

    def read(self):
        # What the server has drawn so far has reached the counter: a round trip of its own.
        probe = xdisplay.Display(self.d.get_display_name())
        probe.sync()
        probe.close()
        time.sleep(0.02)
        with self.lock:
            return self.area, self.rects


class XServer:
    def __init__(self, screen):
        self.screen = screen
        self.xvfb, self.name = start_xvfb(screen)
        self.env = dict(os.environ, DISPLAY=self.name)
        self.wm = subprocess.Popen(['openbox'], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        dbus = subprocess.run(['dbus-daemon', '--session', '--fork', '--print-address=1', '--print-pid=1'],
                              capture_output=True, text=True, env=self.env)
        addr, pid = dbus.stdout.split()[:2]
        self.dbus_pid = int(pid)
        self.env['DBUS_SESSION_BUS_ADDRESS'] = addr
        self.d = xdisplay.Display(self.name)

    def xdotool(self, *args):
        subprocess.run(['xdotool', *args], env=self.env, check=False, timeout=15)

    def windows(self, title):
        """The viewable top-level windows of that title: (x, y, width, height) on the screen."""
        found = []

        def walk(w):
            try:
                attrs = w.get_attributes()
                name = w.get_wm_name()
                if attrs.map_state == X.IsViewable and name == title:
                    g = w.get_geometry()
                    at = w.translate_coords(self.d.screen().root, 0, 0)
                    found.append((-at.x, -at.y, g.width, g.height))
                for child in w.query_tree().children:
                    walk(child)
            except Exception:
                pass

        walk(self.d.screen().root)
        return found

    def close(self):
        for p in (self.wm, self.xvfb):
            p.terminate()
            p.wait()
        os.kill(self.dbus_pid, signal.SIGTERM)


class Tavrix:
    name = 'tavrix'
    # Designed sizes of the menu and the settings box, frames included; the places clicked are
    # designed points inside them, which grow with the window's scale.
    MENU = (358, 317)
    SETS = (303, 286)

    def __init__(self, x, args):
        self.x, self.args = x, args

    def start(self):
        env = dict(self.x.env)
        if self.args.sound:
            env.update(SDL_AUDIODRIVER='disk', SDL_DISKAUDIOFILE='/dev/null')
        else:
            env.update(SDL_AUDIODRIVER='dummy')
        game_dir = os.path.dirname(os.path.abspath(self.args.tavrix))
        options = ['--scale', self.args.scale] + (['--window'] if self.args.window else [])
        self.p = subprocess.Popen([os.path.abspath(self.args.tavrix), *options], cwd=game_dir, env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.find(self.MENU, 20)
        time.sleep(0.5)

    def find(self, designed, patience=5):
        """The shown window of the game with the proportions of `designed`, and its scale."""
        deadline = time.monotonic() + patience
        while time.monotonic() < deadline:
            for (x, y, w, h) in self.x.windows('Tavrix'):
                scale = w / designed[0]
                if scale >= 0.99 and abs(h - designed[1] * scale) <= 2 + 0.02 * h:
                    return (x, y, scale)
            time.sleep(0.1)
        sys.exit(f'play_figures.py: no window of {designed[0]}x{designed[1]} at any scale')

    def click(self, designed, x, y):
        left, top, scale = self.find(designed)
        self.x.xdotool('mousemove', str(left + round(x * scale)), str(top + round(y * scale)), 'click', '1')
        time.sleep(0.3)

    def play(self):
        self.click(self.MENU, 5 + 134 + 41, 5 + 120 + 12)  # "настройки"
        time.sleep(0.5)
        self.click(self.SETS, 2 + 8 + 48 + 10, 2 + 160 + 16 + 8)  # "легкая"
        if not self.args.sound:
            self.click(self.SETS, 2 + 8 + 10, 2 + 208 + 8)  # "Звук"
            self.click(self.SETS, 2 + 72 + 10, 2 + 208 + 8)  # "Музыка"
        self.click(self.SETS, 2 + 110 + 37, 2 + 240 + 12)  # "Ок!"
        time.sleep(1.0)
        # "старт", and what the game window's show and the first picture cost.
        left, top, scale = self.find(self.MENU)
        self.x.xdotool('mousemove', str(left + round((5 + 134 + 41) * scale)), str(top + round((5 + 88 + 12) * scale)))
        time.sleep(0.3)
        self.counter.listen(True)
        c0, x0, d0 = run_time(self.p.pid), run_time(self.x.xvfb.pid), self.counter.read()
        self.x.xdotool('click', '1')
        time.sleep(START_WINDOW_S)
        c1, x1, d1 = run_time(self.p.pid), run_time(self.x.xvfb.pid), self.counter.read()
        self.counter.listen(False)
        screen = self.x.screen[0] * self.x.screen[1]
        self.start_fig = dict(start_game_ms=1000 * (c1 - c0), start_x_ms=1000 * (x1 - x0),
                              start_ms=1000 * (c1 - c0 + x1 - x0), start_screens=(d1[0] - d0[0]) / screen)
        self.x.xdotool('mousemove', '0', str(self.x.screen[1] - 1))
        time.sleep(1.0)

    def stop(self):
        self.x.xdotool('key', 'Escape')
        try:
            self.p.wait(3)
        except subprocess.TimeoutExpired:
            self.p.kill()
            self.p.wait()


class KGoldrunner:
    name = 'kgoldrunner'

    def __init__(self, x, args):
        self.x, self.args = x, args
        self.home = tempfile.mkdtemp(prefix='perf-kg-')
        os.makedirs(f'{self.home}/.config')
        with open(f'{self.home}/.config/kgoldrunnerrc', 'w') as f:
            # keyboard control, no demo at start, its sound as Tavrix's
            f.write('[KDEGame]\nControlMode=3\nStartingDemo=false\nSound=%s\nSpeedLevel=7\nActualSpeed=10\n'
                    % ('true' if args.sound else 'false'))
        # Its sound (OpenAL Soft) goes into /dev/null as Tavrix's does through SDL's disk driver.
        with open(f'{self.home}/alsoft.conf', 'w') as f:
            f.write('[general]\ndrivers = wave\n[wave]\nfile = /dev/null\n')

    def start(self):
        env = dict(self.x.env, HOME=self.home, XDG_RUNTIME_DIR=self.home, SDL_AUDIODRIVER='dummy',
                   ALSOFT_CONF=f'{self.home}/alsoft.conf')
        self.p = subprocess.Popen([shutil.which('kgoldrunner', path='/usr/games:' + os.environ['PATH'])], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(4)

    def play(self):
        # Without the demo a quick-start box comes first: its "New Game..." opens the list of games,
        # which starts with "Beginner's Luck"; its level 1 is played.
        self.x.xdotool('search', '--sync', '--name', 'Quick Start', 'windowactivate', '--sync')
        self.x.xdotool('key', 'alt+n')
        self.x.xdotool('search', '--sync', '--name', 'Select Game', 'windowactivate', '--sync')
        time.sleep(0.5)
        # A row of the list and the OK button, in the dialog as it opens on a 1920x1080 screen.
        dx, dy = (self.x.screen[0] - 1920) // 2, (self.x.screen[1] - 1080) // 2
        self.x.xdotool('mousemove', str(840 + dx), str(320 + dy), 'click', '1')
        time.sleep(0.3)
        self.x.xdotool('key', 'Home')
        time.sleep(0.3)
        self.x.xdotool('mousemove', str(901 + dx), str(791 + dy), 'click', '1')
        time.sleep(1.5)
        self.x.xdotool('key', 'Left')
        self.x.xdotool('mousemove', '0', str(self.x.screen[1] - 1))
        time.sleep(1.0)

    def stop(self):
        self.p.kill()
        self.p.wait()

    def __del__(self):
        shutil.rmtree(self.home, ignore_errors=True)


def steer_for(x, seconds, steer, shot=None):
    t0 = time.monotonic()
    keys = ['Left', 'Right', 'Up', 'Down']
    while time.monotonic() - t0 < seconds:
        time.sleep(1.0)
        if steer:
            x.xdotool('key', random.choice(keys))
        if shot and time.monotonic() - t0 > seconds / 2:
            subprocess.run(['import', '-window', 'root', shot], env=x.env)
            shot = None
    return time.monotonic() - t0


def measure(x, counter, pid, seconds, steer, shot=None):
    """CPU, wake-ups and memory over `seconds`, then the pixels drawn over a third as long."""
    c0, x0, before = run_time(pid), run_time(x.xvfb.pid), threads(pid)
    t = steer_for(x, seconds, steer, shot)
    c1, x1, after = run_time(pid), run_time(x.xvfb.pid), threads(pid)
    woken = woke(before, after)
    fig = dict(cpu_game_pct=100 * (c1 - c0) / t, cpu_x_pct=100 * (x1 - x0) / t, game_x_pct=100 * (c1 - c0 + x1 - x0) / t,
               wake_main_s=woken.get(str(pid), 0) / t, wake_all_s=sum(woken.values()) / t, threads=len(after),
               rss_mib=status_kib(pid, 'VmRSS') / 1024)
    counter.listen(True)
    d0 = counter.read()
    t = steer_for(x, max(3.0, seconds / 3), steer)
    d1 = counter.read()
    counter.listen(False)
    fig['px_s'] = (d1[0] - d0[0]) / t
    fig['px_tick'] = fig['px_s'] / 64
    return fig


def screen_size(text):
    w, h = text.lower().split('x')
    return int(w), int(h)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--tavrix', required=True, help='path of the built game (beside its Muzik/)')
    ap.add_argument('--rounds', type=int, default=5)
    ap.add_argument('--seconds', type=float, default=15)
    ap.add_argument('--screen', type=screen_size, default=(1920, 1080), help='size of the X screen, WxH')
    ap.add_argument('--scale', default='auto', help="Tavrix's --scale (default auto)")
    ap.add_argument('--window', action='store_true', help='Tavrix in an ordinary window (its --window)')
    ap.add_argument('--sound', action='store_true',
                    help='Tavrix with sound and music on (SDL disk driver), KGoldrunner with its sound (OpenAL)')
    ap.add_argument('--no-peer', action='store_true', help='Tavrix alone')
    ap.add_argument('--menu', action='store_true', help='also measure Tavrix idle at its menu')
    ap.add_argument('--perf', help='perf record -g of Tavrix over each window into PERF.<round>')
    ap.add_argument('--shots', help='folder for a screenshot in the middle of each window')
    args = ap.parse_args()
    tools = ['Xvfb', 'openbox', 'xdotool', 'dbus-daemon'] + ([] if args.no_peer else ['kgoldrunner'])
    tools += ['perf'] if args.perf else []
    tools += ['import'] if args.shots else []
    missing = [t for t in tools if not shutil.which(t, path='/usr/games:' + os.environ['PATH'])]
    if missing:
        sys.exit('play_figures.py: missing ' + ' '.join(missing) + ' (see --help for the packages)')

    x = XServer(args.screen)
    counter = DamageCounter(x.name)
    games = [Tavrix(x, args)] + ([] if args.no_peer else [KGoldrunner(x, args)])
    games[0].counter = counter
    results = {g.name: [] for g in games}
    menu = []
    try:
        for r in range(args.rounds):
            for g in (games if r % 2 == 0 else games[::-1]):
                g.start()
                if args.menu and g.name == 'tavrix':
                    m = measure(x, counter, g.p.pid, args.seconds, False)
                    menu.append(m)
                    print(f'round={r + 1} game=tavrix-menu {fmt(m, 2)}', flush=True)
                g.play()
                shot = f'{args.shots}/{g.name}-{r + 1}.png' if args.shots else None
                prof = None
                if args.perf and g.name == 'tavrix':
                    prof = subprocess.Popen(['perf', 'record', '-g', '-o', f'{args.perf}.{r + 1}', '-p', str(g.p.pid),
                                             '--', 'sleep', str(args.seconds)],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                f = measure(x, counter, g.p.pid, args.seconds, True, shot)
                if prof:
                    prof.wait()
                f.update(getattr(g, 'start_fig', {}))
                results[g.name].append(f)
                print(f'round={r + 1} game={g.name} {fmt(f, 2)}', flush=True)
                g.stop()
                time.sleep(0.5)
    finally:
        counter.stop = True
        x.close()
    for name, rows in list(results.items()) + ([('tavrix-menu', menu)] if menu else []):
        if rows:
            print(f'median game={name} {fmt(medians(rows), 2)}')


if __name__ == '__main__':
    main()
