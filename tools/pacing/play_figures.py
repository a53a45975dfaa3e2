#!/usr/bin/python3
"""What steady play costs, Tavrix side by side with KDE's KGoldrunner, on one X server.

  tools/pacing/play_figures.py --tavrix build/release/game/tavrix [--rounds 5] [--seconds 15]
                               [--sound] [--no-peer] [--menu] [--perf FILE] [--shots DIR]

Starts Xvfb (1920x1080) with openbox, then plays interleaved rounds: in each round every game
is started, put into steady play, steered with arrow keys once a second, and measured for a
window of N seconds. Prints one line per game and round and a median per game:

  cpu_game_pct   user+system time of the whole process over the window, % of one core
  cpu_x_pct      the same for the X server
  wake_main_s    voluntary context switches of the main thread per second (its wake-ups)
  wake_all_s     voluntary context switches of all threads per second
  threads        threads of the process at the end of the window
  rss_mib        resident set at the end of the window (VmRSS)
  px_s           pixels drawn on the screen per second (X DAMAGE, raw rectangles on the root)
  px_tick        px_s / 64 (for Tavrix, the pixels presented per tick)
  menu_*         Tavrix at its menu before a game, over the same window length

Needs the Debian packages xvfb openbox xdotool python3-xlib dbus-daemon, kgoldrunner unless
--no-peer, linux-perf for --perf and imagemagick for --shots. A figure tool, not a test: it judges
nothing, and on a shared machine the other loads show in every figure (the rounds are interleaved
so that both games see them alike).
"""
import argparse, os, random, shutil, signal, subprocess, sys, tempfile, threading, time

from process_figures import fmt, medians, proc_cpu, start_xvfb, status_kib, threads, woke

try:
    from Xlib import display as xdisplay
    from Xlib.ext import damage
except ImportError:
    sys.exit('play_figures.py: needs python3-xlib (apt-get install python3-xlib)')

SCREEN = (1920, 1080)


class DamageCounter:
    """Sums the area of every rectangle the X server reports drawn on the screen."""

    def __init__(self, name):
        self.d = xdisplay.Display(name)
        self.d.damage_query_version()
        self.d.screen().root.damage_create(damage.DamageReportRawRectangles)
        self.d.flush()
        self.lock = threading.Lock()
        self.area = 0
        self.rects = 0
        self.stop = False
        self.t = threading.Thread(target=self.run, daemon=True)
        self.t.start()

    def run(self):
        while not self.stop:
            while self.d.pending_events():
                a = getattr(self.d.next_event(), 'area', None)
                if a is not None:
                    with self.lock:
                        self.area += a.width * a.height
                        self.rects += 1
            time.sleep(0.002)

    def read(self):
        with self.lock:
            return self.area, self.rects


class XServer:
    def __init__(self):
        self.xvfb, self.name = start_xvfb(SCREEN)
        self.env = dict(os.environ, DISPLAY=self.name)
        self.wm = subprocess.Popen(['openbox'], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        dbus = subprocess.run(['dbus-daemon', '--session', '--fork', '--print-address=1', '--print-pid=1'],
                              capture_output=True, text=True, env=self.env)
        addr, pid = dbus.stdout.split()[:2]
        self.dbus_pid = int(pid)
        self.env['DBUS_SESSION_BUS_ADDRESS'] = addr

    def xdotool(self, *args):
        subprocess.run(['xdotool', *args], env=self.env, check=False, timeout=15)

    def close(self):
        for p in (self.wm, self.xvfb):
            p.terminate()
            p.wait()
        os.kill(self.dbus_pid, signal.SIGTERM)


class Tavrix:
    name = 'tavrix'
    # The menu (358x317) centred on the screen, its client 5 pixels inside; the settings box (303x286)
    # centred, its panel 2 pixels inside.
    MENU = ((SCREEN[0] - 358) // 2 + 5, (SCREEN[1] - 317) // 2 + 5)
    SETS = ((SCREEN[0] - 303) // 2 + 2, (SCREEN[1] - 286) // 2 + 2)

    def __init__(self, x, args):
        self.x, self.args = x, args

    def start(self):
        env = dict(self.x.env)
        if self.args.sound:
            env.update(SDL_AUDIODRIVER='disk', SDL_DISKAUDIOFILE='/dev/null')
        else:
            env.update(SDL_AUDIODRIVER='dummy')
        game_dir = os.path.dirname(os.path.abspath(self.args.tavrix))
        self.p = subprocess.Popen([os.path.abspath(self.args.tavrix)], cwd=game_dir, env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(2.6)  # splash, then the menu

    def click(self, base, x, y):
        self.x.xdotool('mousemove', str(base[0] + x), str(base[1] + y), 'click', '1')
        time.sleep(0.3)

    def play(self):
        self.click(self.MENU, 134 + 41, 120 + 12)  # "настройки"
        time.sleep(0.5)
        self.click(self.SETS, 8 + 48 + 10, 160 + 16 + 8)  # "легкая"
        if not self.args.sound:
            self.click(self.SETS, 8 + 10, 208 + 8)  # "Звук"
            self.click(self.SETS, 72 + 10, 208 + 8)  # "Музыка"
        self.click(self.SETS, 110 + 37, 240 + 12)  # "Ок!"
        self.click(self.MENU, 134 + 41, 88 + 12)  # "старт"
        self.x.xdotool('mousemove', '0', str(SCREEN[1] - 1))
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
            # keyboard control, no demo at start, no sound
            f.write('[KDEGame]\nControlMode=3\nStartingDemo=false\nSound=false\nSpeedLevel=7\nActualSpeed=10\n')

    def start(self):
        env = dict(self.x.env, HOME=self.home, XDG_RUNTIME_DIR=self.home, SDL_AUDIODRIVER='dummy')
        self.p = subprocess.Popen([shutil.which('kgoldrunner', path='/usr/games:' + os.environ['PATH'])], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        time.sleep(4)

    def play(self):
        # Without the demo a quick-start box comes first: its "New Game..." opens the list of games,
        # which starts with "Beginner's Luck"; its level 1 is played.
        self.x.xdotool('search', '--sync', '--name', 'Quick Start', 'windowactivate', '--sync')
        self.x.xdotool('key', 'alt+n')
        self.x.xdotool('search', '--sync', '--name', 'Select Game', 'windowactivate', '--sync')
        time.sleep(0.5)
        self.x.xdotool('mousemove', '840', '320', 'click', '1')  # a row of the list
        time.sleep(0.3)
        self.x.xdotool('key', 'Home')
        time.sleep(0.3)
        self.x.xdotool('mousemove', '901', '791', 'click', '1')  # OK
        time.sleep(1.5)
        self.x.xdotool('key', 'Left')
        self.x.xdotool('mousemove', '0', str(SCREEN[1] - 1))
        time.sleep(1.0)

    def stop(self):
        self.p.kill()
        self.p.wait()

    def __del__(self):
        shutil.rmtree(self.home, ignore_errors=True)


def measure(x, counter, pid, seconds, steer, shot=None):
    c0, x0, before = proc_cpu(pid), proc_cpu(x.xvfb.pid), threads(pid)
    d0 = counter.read()
    t0 = time.monotonic()
    keys = ['Left', 'Right', 'Up', 'Down']
    while time.monotonic() - t0 < seconds:
        time.sleep(1.0)
        if steer:
            x.xdotool('key', random.choice(keys))
        if shot and time.monotonic() - t0 > seconds / 2:
            subprocess.run(['import', '-window', 'root', shot], env=x.env)
            shot = None
    t = time.monotonic() - t0
    d1 = counter.read()
    after = threads(pid)
    woken = woke(before, after)
    fig = dict(cpu_game_pct=100 * (proc_cpu(pid) - c0) / t, cpu_x_pct=100 * (proc_cpu(x.xvfb.pid) - x0) / t,
               wake_main_s=woken.get(str(pid), 0) / t, wake_all_s=sum(woken.values()) / t, threads=len(after),
               rss_mib=status_kib(pid, 'VmRSS') / 1024, px_s=(d1[0] - d0[0]) / t)
    fig['px_tick'] = fig['px_s'] / 64
    return fig


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--tavrix', required=True, help='path of the built game (beside its Muzik/)')
    ap.add_argument('--rounds', type=int, default=5)
    ap.add_argument('--seconds', type=float, default=15)
    ap.add_argument('--sound', action='store_true', help='Tavrix with sound and music on (SDL disk driver)')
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

    x = XServer()
    counter = DamageCounter(x.name)
    games = [Tavrix(x, args)] + ([] if args.no_peer else [KGoldrunner(x, args)])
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
