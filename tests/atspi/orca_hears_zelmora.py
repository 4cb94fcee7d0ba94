#!/usr/bin/python3
"""Runs Debian's own screen reader, Orca, against the real calculator and
checks what it says, as a blind user would hear it: keys pressed through the
X server, speech read from Orca's debug log (its "SPEECH OUTPUT:" lines).

Usage: orca_hears_zelmora.py PATH-TO-ZELMORA [LANG]

LANG (C.UTF-8 when not given; zh_CN.UTF-8 as students run it) is the
locale of the program and of Orca: Orca's own words (its roles, "text",
"push button") are then its translations, and the program's must be the
same Chinese words under either.

Everything it needs it starts itself, each in a fresh folder: a virtual
display, a D-Bus session bus (which starts the accessibility bus), a null
sound sink for speech-dispatcher, and Orca with settings of its own. Nothing
of the desktop it is started from is used or touched. It never replaces a
running Orca (Orca's --replace ends every Orca of the same user); when one
is already running it skips. At the end it ends every process it started,
and every process those left behind, by their ids.

Exits 0 when everything was heard as it should be, 1 at the first thing
that was not (the transcript so far is printed), 77 when it cannot run here.
With ZELMORA_ORCA_TRANSCRIPT=1 it prints the whole transcript even then;
ZELMORA_ORCA_LOG=FILE keeps Orca's debug log there.
"""

import ctypes
import gettext
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
WAIT_S = 60  # the machine may be busy; every wait ends as soon as it can
# On a busy machine Orca alone takes half a minute to start, and its speech
# server as long again.
START_S = 180
QUIET_S = 1.0  # Orca has said all it will about a key once it is this quiet

# The answers as heard: in words, without the row of dashes.
ANSWER_132 = "计算完成，计算结果如下：\nX 1等于2\nX 2等于1\nb的平方减4ac等于1"
ANSWER_13M4 = "计算完成，计算结果如下：\nX 1等于4\nX 2等于负1\nb的平方减4ac等于25"
DECIMALS_132 = "化成小数：X 1等于2，X 2等于1"
# 2, -4, -1: the answer and the worked solution, each line as a student
# reads it aloud.
ANSWER_24M1 = ("此方程结果为无理数，结果用根号表示，程序已经完成计算\n下面是计算结果：\n"
               "X 1等于2分之，2加根号6\nX 2等于2分之，2减根号6\nb的平方减4ac等于24")
# Its roots as decimals, the point said and the digits after it one by one.
DECIMALS_24M1 = "化成小数：X 1约等于2点2 2 4 7 4 4 8 7 1，X 2约等于负0点2 2 4 7 4 4 8 7 1 4"
STEPS_24M1 = [
    "解：a等于2，b等于负4，c等于负1",
    "德尔塔等于b的平方减4ac等于负4的平方减4乘2乘负1等于24大于0，方程有两个不相等的实数根",
    "根号德尔塔等于根号24等于2根号6",
    ("x等于2a分之，负b正负根号下b的平方减4ac等于2乘2的积分之，负负4正负根号24等于4分之，4正负2根号6"
     "等于2分之，2正负根号6"),
    "x 1等于2分之，2加根号6，x 2等于2分之，2减根号6",
]
# Ctrl+Tab to the next method says its name and its first line.
FACTOR_24M1 = "因式分解法：德尔塔等于24不是完全平方数，方程不能在有理数范围内因式分解，请用公式法或配方法"
STEPS_COPIED = "已复制解题过程"
# What the worked solution shows and must never be heard: its math signs.
RAW_SIGNS = ("²", "√", "±", "−", "Δ", "×")
VIEW_STEPS = "查看解题过程"
COPY_STEPS = "复制解题过程"
COPY_PICTURE = "复制图像"
# (2x + 1)² = 9 typed whole into box a: the boxes' answer, 4, 4, -8.
ANSWER_441 = "计算完成，计算结果如下：\nX 1等于1\nX 2等于负2\nb的平方减4ac等于144"
PARABOLA_24M1 = "抛物线y等于2x的平方减4x减1"
# The answer of 1, -3, 2 once a later Compute has left none.
STALE_132 = "上一个方程x的平方减3x加2等于0的答案："
ABOUT_BODY = "本计算器功能：①支持分数输入计算功能 ②无理数结果分数、根号显示 注意：程序计算功能有限，上限没有经过测量"


class Words:
    """Orca's own words in the locale it runs in: its roles are AT-SPI's
    (at-spi2-core's translations), the rest its own."""

    def __init__(self, lang):
        languages = [lang.split(".")[0]]
        self.roles = gettext.translation("at-spi2-core", "/usr/share/locale", languages,
                                         fallback=True)
        self.own = gettext.translation("orca", "/usr/share/locale", languages, fallback=True)

    def role(self, name):
        return self.roles.gettext(name)

    def started(self):
        return self.own.gettext("Screen reader on.")


WORDS = Words("C.UTF-8")


def named(name, role):
    """An object as Orca names it: «二次项系数 a text»."""
    return name + " " + WORDS.role(role)


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


# ---------------------------------------------------------------------------
# The processes


def become_subreaper():
    """Makes this process the parent of whatever its children leave behind
    (services started on the session bus, speech-dispatcher), so that they
    can be found and ended by id at the end."""
    PR_SET_CHILD_SUBREAPER = 36
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def own_children():
    """The ids of the processes whose parent is this one."""
    me = os.getpid()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == me:
            found.append(int(entry))
    return found


def other_orca_running():
    """Orca refuses to start beside another Orca of the same user."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True)
    return bool(found.stdout.split())


class Session:
    """A desktop of its own: display, buses, sound and Orca, in one folder."""

    def __init__(self, lang):
        self.root = tempfile.mkdtemp(prefix="zelmora-orca-")
        self.processes = []  # (name, Popen), in the order they started
        run = os.path.join(self.root, "run")
        home = os.path.join(self.root, "home")
        os.mkdir(run, 0o700)
        os.mkdir(home)
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("DBUS_", "AT_SPI", "QT_", "XDG_", "PULSE",
                                           "SPEECHD", "WAYLAND", "DISPLAY", "XAUTHORITY"))}
        self.env.update({
            "HOME": home,
            "XDG_RUNTIME_DIR": run,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "LANG": lang,
            "NO_AT_BRIDGE": "0",
        })
        self.orca_log = os.path.join(self.root, "orca.log")

    def log_file(self, name):
        return open(os.path.join(self.root, name + ".out"), "w")

    def start(self, name, argv, **kwargs):
        kwargs.setdefault("stdout", self.log_file(name))
        kwargs.setdefault("stderr", subprocess.STDOUT)
        process = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append((name, process))
        return process

    def read_line_from(self, process, fd, what):
        """The first line a child writes to the pipe fd (display number,
        bus address)."""
        end = time.monotonic() + WAIT_S
        data = b""
        while b"\n" not in data:
            if process.poll() is not None:
                raise Failure("%s ended at start (%d)" % (what, process.returncode))
            ready, _, _ = select.select([fd], [], [], max(0, end - time.monotonic()))
            if not ready:
                raise Failure("timed out waiting for " + what)
            chunk = os.read(fd, 256)
            if not chunk:
                raise Failure(what + " closed its pipe")
            data += chunk
        os.close(fd)
        return data.split(b"\n")[0].decode()

    def start_display(self):
        read, write = os.pipe()
        xvfb = self.start("xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0",
                                   "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                          pass_fds=(write,))
        os.close(write)
        self.env["DISPLAY"] = ":" + self.read_line_from(xvfb, read, "the virtual display")

    def start_bus(self):
        read, write = os.pipe()
        bus = self.start("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                  "--print-address=%d" % write], pass_fds=(write,))
        os.close(write)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.read_line_from(bus, read, "the session bus")

    def start_sound(self):
        """speech-dispatcher needs a sound device to speak to, or Orca waits
        for it forever; a null sink swallows the sound."""
        self.start("pulseaudio", ["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1",
                                  "--disallow-exit", "--use-pid-file=no",
                                  "-L", "module-null-sink sink_name=silence",
                                  "-L", "module-native-protocol-unix"])
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "pulse", "native")
        wait_for(lambda: os.path.exists(socket), "the sound server")

    def start_orca(self):
        prefs = os.path.join(self.root, "orca-settings")
        os.mkdir(prefs)
        # Orca's own hook for a user's Python, loaded before it starts: its
        # debug log goes out line by line, so each utterance can be read as
        # it is said, and its watchdog, which gives up on any step that
        # takes ten seconds, waits as long as a busy machine may need.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as hook:
            hook.write("import orca.debug\n"
                       "import orca.settings\n"
                       "if orca.debug.debugFile:\n"
                       "    orca.debug.debugFile.reconfigure(line_buffering=True)\n"
                       "orca.settings.timeoutTime = %d\n" % START_S)
        self.orca = self.start("orca", ["orca", "-u", prefs, "--debug-file", self.orca_log])
        self.heard = Transcript(self.orca_log)
        def started():
            if self.orca.poll() is not None:
                raise Failure("Orca ended at start (%d)" % self.orca.returncode)
            return self.heard.said(WORDS.started())
        wait_for(started, "Orca to start", START_S)

    def close(self):
        """Ends every process it started, the latest first, then whatever
        they left behind, each by its own id."""
        for name, process in reversed(self.processes):
            end(process.pid)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
        for _ in range(3):
            left = own_children()
            if not left:
                break
            for pid in left:
                end(pid)
            reap(left)
        keep = os.environ.get("ZELMORA_ORCA_LOG")
        if keep and os.path.exists(self.orca_log):
            shutil.copy(self.orca_log, keep)
        shutil.rmtree(self.root, ignore_errors=True)


def end(pid):
    """SIGTERM, and SIGKILL if it is still there two seconds later (Orca
    does not always end on SIGTERM)."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    deadline = time.monotonic() + 2
    while time.monotonic() < deadline:
        try:
            done, _ = os.waitpid(pid, os.WNOHANG)
        except ChildProcessError:
            done = pid if not os.path.exists("/proc/%d" % pid) else 0
        if done == pid:
            return
        time.sleep(0.05)
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def reap(pids):
    for pid in pids:
        try:
            os.waitpid(pid, 0)
        except ChildProcessError:
            pass


def wait_for(condition, what, timeout=WAIT_S):
    end_at = time.monotonic() + timeout
    while time.monotonic() < end_at:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


# ---------------------------------------------------------------------------
# What Orca says

ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ", re.M)
CONTINUATION = re.compile(r"\n {18}")
SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: ?\{.*\}| voice=\w+.*)?\s*$", re.S)


class Transcript:
    """What Orca has said so far, one utterance a row, read from its log."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.rest = ""
        self.utterances = []
        self.mark = 0

    def update(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                data = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return self.utterances
        text = self.rest + data
        starts = [m.start() for m in ENTRY.finditer(text)]
        # The last entry may still be being written: keep it for next time.
        if not starts:
            self.rest = text
            return self.utterances
        for begin, finish in zip(starts, starts[1:]):
            self._take(text[begin:finish])
        self.rest = text[starts[-1]:]
        return self.utterances

    def _take(self, entry):
        # Orca indents the further lines of an entry under its first.
        body = CONTINUATION.sub("\n", ENTRY.sub("", entry, count=1).rstrip("\n"))
        match = SPOKEN.match(body)
        if match:
            self.utterances.append(match.group(1))

    def said(self, text):
        return text in self.update()

    def since_mark(self):
        return self.update()[self.mark:]

    def set_mark(self):
        self.mark = len(self.update())

    def settle(self, until=None):
        """Waits until Orca has said until (when given) and then been quiet
        for a while, and returns what it said since the mark."""
        if until:
            try:
                wait_for(lambda: once(self.since_mark(), until), repr(until))
            except Failure:
                return self.since_mark()
        last = len(self.update())
        quiet_since = time.monotonic()
        end_at = time.monotonic() + WAIT_S
        while time.monotonic() < end_at:
            time.sleep(0.1)
            now = len(self.update())
            if now != last:
                last = now
                quiet_since = time.monotonic()
            elif time.monotonic() - quiet_since >= QUIET_S:
                break
        return self.since_mark()


# ---------------------------------------------------------------------------
# The user


def xdotool(session, *args):
    done = subprocess.run(["xdotool", *args], env=session.env, capture_output=True, text=True,
                          timeout=WAIT_S)
    check(done.returncode == 0, "xdotool %s: %s" % (" ".join(args), done.stderr.strip()))
    return done.stdout


def main_window(session, pid):
    found = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^Zelmora$"],
        env=session.env, capture_output=True, text=True).stdout.split(), "the main window")
    return found[0]


def press(session, *keys, until=None):
    """Presses keys one after the other, as a user does, and returns what
    Orca said about them once it has said until and gone quiet."""
    session.heard.set_mark()
    for key in keys:
        xdotool(session, "key", "--delay", "100", key)
    return session.heard.settle(until)


def type_text(session, text):
    session.heard.set_mark()
    xdotool(session, "type", "--delay", "100", "--", text)
    return session.heard.settle()


def step(what):
    print("--", what, flush=True)


def show(heard):
    for utterance in heard:
        print("   heard: %r" % utterance, flush=True)


def once(heard, text):
    """How often text was heard as a whole utterance or inside one."""
    return sum(utterance.count(text) for utterance in heard)


# ---------------------------------------------------------------------------
# The flows


class Ear:
    """Checks what was heard; a check that fails is kept and the flow goes
    on, so one run shows every fault."""

    def __init__(self):
        self.faults = []

    def expect(self, condition, what, heard):
        if not condition:
            self.faults.append(what)
            print("   NOT AS IT SHOULD BE:", what, flush=True)
        return condition

    def heard_once(self, heard, text, what):
        return self.expect(once(heard, text) == 1, "%s: %r heard %d times" % (
            what, text, once(heard, text)), heard)

    def heard_none(self, heard, text, what):
        return self.expect(once(heard, text) == 0, "%s: %r heard" % (what, text), heard)


def spoken(session, what, heard):
    step(what)
    show(heard)
    return heard


def run_steps(session, program, ear):
    step("Orca is running; the calculator starts")
    calculator = session.start("zelmora", [program])
    window = main_window(session, calculator.pid)
    session.heard.set_mark()
    xdotool(session, "windowfocus", "--sync", window)
    heard = spoken(session, "the window opens with the focus in box a",
                   session.heard.settle(until=named("二次项系数 a", "text")))
    ear.heard_once(heard, named("二次项系数 a", "text"), "box a when the window opens")

    # The equation 1, -3, 2, typed box by box with Tab, and 计算.
    spoken(session, "1 in box a", type_text(session, "1"))
    heard = spoken(session, "Tab into box b", press(session, "Tab", until=named("一次项系数 b", "text")))
    ear.heard_once(heard, named("一次项系数 b", "text"), "the first Tab into box b")
    spoken(session, "-3 in box b", type_text(session, "-3"))
    heard = spoken(session, "Tab into box c", press(session, "Tab", until=named("常数项 c", "text")))
    ear.heard_once(heard, named("常数项 c", "text"), "the first Tab into box c")
    spoken(session, "2 in box c", type_text(session, "2"))
    heard = spoken(session, "Tab to 计算", press(session, "Tab", until=named("计算", "push button")))
    ear.heard_once(heard, named("计算", "push button"), "Tab to 计算")
    heard = spoken(session, "Space on 计算", press(session, "space", until=ANSWER_132))
    ear.heard_once(heard, ANSWER_132, "the answer after 计算")
    ear.heard_none(heard, "-----", "the answer after 计算")

    # Back into box c: its value is read once and whole, and Enter there
    # computes 1, -3, -4.
    heard = spoken(session, "Shift+Tab back into box c, which holds 2",
                   press(session, "shift+Tab", until=named("常数项 c", "text")))
    ear.heard_once(heard, named("常数项 c", "text"), "box c again")
    values = [u for u in heard if "2" in u and "方程" not in u]  # not its description
    ear.expect(len(values) == 1, "box c's value 2 once and whole: %r" % values, heard)
    heard = spoken(session, "Shift+Tab into box b, which holds -3",
                   press(session, "shift+Tab", until=named("一次项系数 b", "text")))
    values = [u for u in heard if "3" in u and "方程" not in u]
    # «-3 selected.», in Chinese «-3 已选中.»: the value, then Orca's word.
    ear.expect(len(values) == 1 and values[0].startswith("-3 "),
               "box b's value -3 once and whole: %r" % values, heard)
    spoken(session, "Tab back into box c", press(session, "Tab", until=named("常数项 c", "text")))
    spoken(session, "-4 over the selected 2", type_text(session, "-4"))
    heard = spoken(session, "Enter in box c", press(session, "Return", until=ANSWER_13M4))
    ear.heard_once(heard, ANSWER_13M4, "the answer after Enter in a box")

    heard = spoken(session, "box c emptied, then Enter",
                   press(session, "ctrl+a", "BackSpace", "Return", until="请不要输入空值！"))
    ear.heard_once(heard, "请不要输入空值！", "the empty-box message")
    heard = spoken(session, "Enter closes the message", press(session, "Return", until=named("常数项 c", "text")))
    ear.heard_once(heard, named("常数项 c", "text"), "the focus back in box c")

    spoken(session, "2 in box c", type_text(session, "2"))
    heard = spoken(session, "Enter in box c", press(session, "Return", until=ANSWER_132))
    ear.heard_once(heard, ANSWER_132, "the answer after Enter in a box")

    # Tab reaches the answer, then 复制结果, 关于 and 退出.
    heard = spoken(session, "Tab, Tab to the answer", press(session, "Tab", "Tab", until="答案："))
    ear.heard_once(heard, "答案：" + ANSWER_132, "the answer reached with Tab")
    ear.heard_once(heard, DECIMALS_132, "the answer's decimals reached with Tab")
    heard = spoken(session, "Tab to 复制结果", press(session, "Tab", until=named("复制结果", "push button")))
    ear.heard_once(heard, named("复制结果", "push button"), "Tab to 复制结果")
    heard = spoken(session, "Space on 复制结果", press(session, "space", until="已经复制到剪贴板"))
    ear.heard_once(heard, "已经复制到剪贴板", "the Copy confirmation")
    ear.heard_once(heard, "X 1等于2", "the Copy confirmation")
    ear.heard_none(heard, "-----", "the Copy confirmation")
    spoken(session, "Enter closes it", press(session, "Return", until=named("复制结果", "push button")))

    worked_solution(session, ear)
    typed_equation(session, ear)


    heard = spoken(session, "Tab to 关于", press(session, "Tab", until=named("关于", "push button")))
    ear.heard_once(heard, named("关于", "push button"), "Tab to 关于")
    heard = spoken(session, "Space on 关于", press(session, "space", until=named("确定", "push button")))
    ear.heard_once(heard, named("关于计算器", "dialog"), "About opening")
    ear.heard_once(heard, ABOUT_BODY, "About's body")
    heard = spoken(session, "Enter on 确定 closes About",
                   press(session, "Return", until=named("关于", "push button")))

    heard = spoken(session, "Tab to 退出", press(session, "Tab", until=named("退出", "push button")))
    ear.heard_once(heard, named("退出", "push button"), "Tab to 退出")
    press(session, "Return")
    try:
        code = calculator.wait(timeout=WAIT_S)
        ear.expect(code == 0, "the program ended with %d after 退出" % code, [])
    except subprocess.TimeoutExpired:
        ear.expect(False, "the program is still running after Enter on 退出", [])


def worked_solution(session, ear):
    """2, -4, -1 by ear: its answer and each line of its worked solution in
    the words students say, every copy of the steps confirmed, and the box
    named whenever the main window gets the keyboard back. Starts and ends
    with the focus on 复制结果."""
    spoken(session, "Tab, Tab, Tab round to box a",
           press(session, "Tab", "Tab", "Tab", until=named("二次项系数 a", "text")))
    spoken(session, "2 over the selected 1", type_text(session, "2"))
    spoken(session, "Tab into box b", press(session, "Tab", until=named("一次项系数 b", "text")))
    spoken(session, "-4 over the selected -3", type_text(session, "-4"))
    spoken(session, "Tab into box c", press(session, "Tab", until=named("常数项 c", "text")))
    spoken(session, "3 over the selected 2", type_text(session, "3"))
    heard = spoken(session, "Enter in box c: 2, -4, 3 has no real roots",
                   press(session, "Return", until="此方程没有实数根！"))
    ear.heard_once(heard, "此方程没有实数根！", "the no-real-roots message")
    heard = spoken(session, "Enter closes the message; box c holds 3",
                   press(session, "Return", until=named("常数项 c", "text")))
    ear.heard_once(heard, named("常数项 c", "text"), "box c, holding 3, named after a message")
    heard = spoken(session, "Tab, Tab to the answer, still that of 1, -3, 2",
                   press(session, "Tab", "Tab", until=STALE_132))
    ear.heard_once(heard, STALE_132 + ANSWER_132, "the stale answer reached with Tab")
    spoken(session, "Shift+Tab, Shift+Tab back into box c",
           press(session, "shift+Tab", "shift+Tab", until=named("常数项 c", "text")))

    spoken(session, "Ctrl+A in box c", press(session, "ctrl+a"))
    spoken(session, "-1 over its 3", type_text(session, "-1"))
    heard = spoken(session, "Enter in box c", press(session, "Return", until=ANSWER_24M1))
    ear.heard_once(heard, ANSWER_24M1, "the answer of 2, -4, -1")
    heard = spoken(session, "Tab, Tab to the answer of 2, -4, -1",
                   press(session, "Tab", "Tab", until="答案："))
    ear.heard_once(heard, DECIMALS_24M1, "the answer's decimals with their points")
    for key in ("shift+F10", "Menu"):
        menu_heard(session, ear, "the answer", key, [VIEW_STEPS, COPY_STEPS])
    spoken(session, "Shift+Tab, Shift+Tab back into box c",
           press(session, "shift+Tab", "shift+Tab", until=named("常数项 c", "text")))
    box_menu(session, ear)

    heard = spoken(session, "Ctrl+I opens the worked solution",
                   press(session, "ctrl+i", until=STEPS_24M1[0]))
    ear.heard_once(heard, named("解题过程", "dialog"), "the 解题过程 window opening")
    ear.heard_once(heard, STEPS_24M1[0], "the first step")
    for previous, line in zip(STEPS_24M1, STEPS_24M1[1:]):
        heard = press(session, "Down")
        # A step wrapped on screen takes a Down for each of its screen lines,
        # and each of them reads the whole step.
        for _ in range(2):
            if once(heard, line) or not once(heard, previous):
                break
            heard = press(session, "Down")
        heard = spoken(session, "Down reads the next step", heard)
        ear.heard_once(heard, line, "a step read with Down")
        ear.heard_none(heard, "²", "a step read with Down")
    # With the caret on the last step: each method's name and its first
    # line, once and in words.
    for keys, said, what in (("ctrl+Tab", FACTOR_24M1, "Ctrl+Tab to 因式分解法"),
                             ("ctrl+shift+Tab", "公式法：" + STEPS_24M1[0],
                              "Ctrl+Shift+Tab back to 公式法")):
        heard = spoken(session, what, press(session, keys, until=said))
        ear.heard_once(heard, said, what)
        ear.heard_once(heard, said.split("：", 1)[1], what + ", its first line")
        for sign in RAW_SIGNS:
            ear.heard_none(heard, sign, what)
    heard = spoken(session, "Shift+F10 in the steps: their own menu",
                   press(session, "shift+F10", until="全选"))
    ear.heard_once(heard, "全选", "the first item of the steps' menu")
    spoken(session, "Esc closes it", press(session, "Escape"))
    heard = spoken(session, "Ctrl+Shift+C copies the steps",
                   press(session, "ctrl+shift+c", until=STEPS_COPIED))
    ear.heard_once(heard, STEPS_COPIED, "Ctrl+Shift+C in the 解题过程 window")
    heard = spoken(session, "Tab to the parabola", press(session, "Tab", until=" " + WORDS.role("image")))
    ear.heard_once(heard, named(PARABOLA_24M1, "image"), "the parabola reached with Tab")
    ear.heard_none(heard, "²", "the parabola reached with Tab")
    for key in ("Menu", "shift+F10"):
        menu_heard(session, ear, "the parabola", key, [COPY_PICTURE, COPY_STEPS])
    spoken(session, "Tab to 复制", press(session, "Tab", until=named("复制", "push button")))
    heard = spoken(session, "Space on 复制", press(session, "space", until=STEPS_COPIED))
    ear.heard_once(heard, STEPS_COPIED, "复制 in the 解题过程 window")
    heard = spoken(session, "Esc closes the window; box c holds -1",
                   press(session, "Escape", until=named("常数项 c", "text")))
    ear.heard_once(heard, named("常数项 c", "text"), "box c named after the 解题过程 window closed")
    heard = spoken(session, "Ctrl+Shift+C in box c copies the steps",
                   press(session, "ctrl+shift+c", until=STEPS_COPIED))
    ear.heard_once(heard, STEPS_COPIED, "Ctrl+Shift+C in the main window")

    spoken(session, "Tab, Tab, Tab to 复制结果",
           press(session, "Tab", "Tab", "Tab", until=named("复制结果", "push button")))


def menu_heard(session, ear, where, key, items):
    """key opens the menu of where (which has the focus) with its first
    item highlighted and heard, Down reaches the next, Esc closes it."""
    heard = spoken(session, "%s on %s opens its menu" % (key, where),
                   press(session, key, until=items[0]))
    ear.heard_once(heard, items[0], "%s on %s: the first item" % (key, where))
    heard = spoken(session, "Down", press(session, "Down", until=items[1]))
    ear.heard_once(heard, items[1], "%s on %s: Down to the next item" % (key, where))
    spoken(session, "Esc closes it", press(session, "Escape"))


def box_menu(session, ear):
    """The Menu key in box c: its own edit items, then Down on to the two
    steps items, each heard as it is reached."""
    heard = spoken(session, "the Menu key in box c", press(session, "Menu"))
    ear.expect(len(heard) > 0, "the Menu key in box c: its first item heard", heard)
    reached = []
    for _ in range(10):
        heard = spoken(session, "Down", press(session, "Down"))
        reached += heard
        if once(heard, COPY_STEPS):
            break
    for item in (VIEW_STEPS, COPY_STEPS):
        ear.expect(once(reached, item) >= 1, "Down in box c's menu reaches " + item, reached)
    spoken(session, "Esc closes it", press(session, "Escape", until=named("常数项 c", "text")))


def typed_equation(session, ear):
    """(2x + 1)² = 9 typed whole into box a: the answer of its general form,
    and the worked solution opening with the equation as typed. Starts and
    ends with the focus on 复制结果."""
    spoken(session, "Tab, Tab, Tab round to box a",
           press(session, "Tab", "Tab", "Tab", until=named("二次项系数 a", "text")))
    spoken(session, "Ctrl+A in box a", press(session, "ctrl+a"))
    spoken(session, "the equation over box a's 2", type_text(session, "(2x+1)^2=9"))
    heard = spoken(session, "Enter in box a", press(session, "Return", until=ANSWER_441))
    ear.heard_once(heard, ANSWER_441, "the answer of an equation typed whole")
    heard = spoken(session, "Ctrl+I opens its worked solution",
                   press(session, "ctrl+i", until="解方程"))
    ear.heard_once(heard, named("解题过程", "dialog"), "the 解题过程 window opening on a typed equation")
    opening = [u for u in heard if u.startswith("解方程")]
    ear.expect(len(opening) == 1 and "2x加1" in opening[0] and opening[0].rstrip(".").endswith("等于9"),
               "the equation as typed, first: %r" % opening, heard)
    ear.heard_none(heard, "²", "the equation as typed, first")
    spoken(session, "Esc closes the window", press(session, "Escape", until=named("二次项系数 a", "text")))
    spoken(session, "Tab on to 复制结果",
           press(session, "Tab", "Tab", "Tab", "Tab", "Tab", until=named("复制结果", "push button")))


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    lang = sys.argv[2] if len(sys.argv) == 3 else "C.UTF-8"
    global WORDS
    WORDS = Words(lang)
    for tool in ("Xvfb", "dbus-daemon", "pulseaudio", "orca", "xdotool"):
        if not shutil.which(tool):
            print("SKIPPED: %s is not installed (scripts/deps.sh installs it)" % tool)
            return SKIP
    if other_orca_running():
        print("SKIPPED: an Orca of this user is running, and Orca runs once per user")
        return SKIP
    become_subreaper()
    session = Session(lang)
    ear = Ear()
    started = time.monotonic()
    try:
        session.start_display()
        session.start_bus()
        session.start_sound()
        session.start_orca()
        run_steps(session, program, ear)
    except Failure as failure:
        ear.faults.append(str(failure))
        print("FAILED:", failure, flush=True)
        if os.path.exists(session.orca_log):
            with open(session.orca_log, encoding="utf-8", errors="replace") as log:
                print("== the end of Orca's log\n" + "".join(log.readlines()[-20:]))
    finally:
        if os.environ.get("ZELMORA_ORCA_TRANSCRIPT") and getattr(session, "heard", None):
            print("== the whole transcript")
            show(session.heard.update())
        session.close()
    print("took %.1f s" % (time.monotonic() - started))
    if ear.faults:
        print("%d things not heard as they should be" % len(ear.faults))
        return 1
    print("everything was heard as it should be")
    return 0


if __name__ == "__main__":
    sys.exit(main())
