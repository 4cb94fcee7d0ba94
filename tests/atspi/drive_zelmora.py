#!/usr/bin/python3
"""Drives the real calculator from outside, over the accessibility bus, the
way a screen reader does: it turns accessibility on, starts the program,
fills the boxes, presses 计算, reads the answer once it has come to rest,
opens the 解题过程 window and finds its parabola, dismisses a 提示 message, opens and closes the About window and presses 退出.

Usage: drive_zelmora.py PATH-TO-ZELMORA

Run it inside a display and a D-Bus session bus of its own, for example
    xvfb-run -a dbus-run-session -- /usr/bin/python3 drive_zelmora.py zelmora
The bus starts the accessibility bus and its registry when first asked.
Exits 0 when every step worked, 1 at the first one that did not.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

WAIT_S = 30  # the machine may be busy; every wait ends as soon as it can

ANSWER_132 = "计算完成，计算结果如下：\nX1 = 2\nX2 = 1\n----------\nb的平方减4ac = 1"
# The same as a screen reader is to say it: without the row of dashes, the
# math in words.
SPOKEN_132 = "计算完成，计算结果如下：\nX 1等于2\nX 2等于1\nb的平方减4ac等于1"
EQUATION = "方程a x的平方加b x加c等于0"
# The worked solution of 1, -3, 2 as read, line by line.
SPOKEN_STEPS_132 = ["解：a等于1，b等于负3，c等于2",
                    "德尔塔等于b的平方减4ac等于负3的平方减4乘1乘2等于1大于0，方程有两个不相等的实数根",
                    "x等于2a分之，负b正负根号下b的平方减4ac等于2乘1的积分之，负负3正负根号1等于2分之，3正负1",
                    "x 1等于2，x 2等于1"]
PARABOLA = "抛物线y等于x的平方减3x加2"  # its math in words
PARABOLA_CAPTION = "开口向上，顶点坐标是2分之3，负4分之1，对称轴x等于2分之3，与x轴有两个交点"
# Label8 rests at 240 twips from the window's left edge, 15 twips a pixel.
ANSWER_HOME_X = 16


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def pump(seconds):
    """Lets the client's main loop deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(condition, what, timeout=WAIT_S):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump(0.05)
        try:
            value = condition()
        except GLib.Error:
            value = None  # the object went away while we looked; look again
        if value:
            return value
    raise Failure("timed out waiting for " + what)


def turn_accessibility_on():
    """What a screen reader does when it starts: tells every program on the
    session that assistive technology is listening."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for prop in ("IsEnabled", "ScreenReaderEnabled"):
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", prop, GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, -1, None)


class Events:
    """The events a screen reader would hear, kept as (type, source name,
    source role, text) in the order they came."""

    TYPES = ("object:text-changed", "object:property-change:accessible-description",
             "object:property-change:accessible-name", "object:property-change:accessible-value",
             "focus:", "object:state-changed:focused")

    def __init__(self):
        self.heard = []
        for kind in self.TYPES:
            pyatspi.Registry.registerEventListener(self._hear, kind)

    def _hear(self, event):
        try:
            source = event.source
            self.heard.append((event.type, source.name, source.getRoleName(), event.any_data))
        except GLib.Error:
            pass

    def find(self, kind, source_name, text=None):
        """The events of kind from the object named source_name (or, like
        the answer, named by it followed by "：" and what it shows)."""
        return [e for e in self.heard
                if e[0].startswith(kind)
                and (e[1] == source_name or e[1].startswith(source_name + "："))
                and (text is None or e[3] == text)]


def children(obj):
    return [obj.getChildAtIndex(i) for i in range(obj.childCount)]


def child_named(parent, name, role=None):
    for child in children(parent):
        if child is not None and child.name == name and (role is None or child.getRole() == role):
            return child
    return None


def descendant_named(parent, name, role):
    for child in children(parent):
        if child is None:
            continue
        if child.name == name and child.getRole() == role:
            return child
        found = descendant_named(child, name, role)
        if found is not None:
            return found
    return None


def showing(obj):
    return obj is not None and obj.getState().contains(pyatspi.STATE_SHOWING)


def press(obj):
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, "%s has no press action (%s)" % (obj.name, names))
    action.doAction(names.index("Press"))


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def type_into(box, text):
    check(box.queryEditableText().setTextContents(text), "could not type into " + box.name)
    wait_for(lambda: text_of(box) == text, "%s to hold %r" % (box.name, text))


def give_focus(pid):
    """What a window manager does for a new window: gives it the keyboard.
    The virtual display runs none."""
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--pid", str(pid),
                                "--name", "^Zelmora$"], capture_output=True, text=True,
                               timeout=WAIT_S)
        check(found.returncode == 0 and found.stdout.split(), "the main window on the display")
        focused = subprocess.run(["xdotool", "windowfocus", "--sync", found.stdout.split()[0]],
                                 timeout=WAIT_S)
    except subprocess.TimeoutExpired:
        raise Failure("xdotool could not give the main window the keyboard")
    check(focused.returncode == 0, "xdotool could not give the main window the keyboard")


def key(name):
    """A key pressed on the keyboard, into the window that has it."""
    try:
        done = subprocess.run(["xdotool", "key", name], timeout=WAIT_S)
    except subprocess.TimeoutExpired:
        raise Failure("xdotool could not press " + name)
    check(done.returncode == 0, "xdotool could not press " + name)


def find_application(pid):
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app is not None and app.name == "Zelmora" and app.get_process_id() == pid:
                return app
        return None
    return wait_for(look, "the program on the accessibility bus")


def step(what):
    print("--", what, flush=True)


def drive(program):
    turn_accessibility_on()
    events = Events()
    process = subprocess.Popen([program])
    try:
        run_steps(process, events)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        for event in events.heard:
            print("   heard:", event)


def run_steps(process, events):
    step("the main window is a frame read in order, with nothing unnamed")
    app = find_application(process.pid)
    frame = wait_for(lambda: child_named(app, "Zelmora"), "the main window")
    check(frame.getRole() == pyatspi.ROLE_FRAME, "main window role: " + frame.getRoleName())
    wait_for(lambda: showing(frame), "the main window to show")
    give_focus(process.pid)
    wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), "the main window to be active")
    names = [c.name for c in children(frame)]
    check(all(names), "an unnamed object in the main window: %r" % names)
    check(names[:6] == ["①化为一般形式②输入abc的值③计算抄答案！", EQUATION,
                        "二次项系数 a", "一次项系数 b", "常数项 c", "计算"],
          "reading order: %r" % names)
    for piece in ("X", "x+", "= 0", "2", "+"):
        check(piece not in names, "the equation's piece %r is read on its own" % piece)
    box_a, box_b, box_c = (child_named(frame, n) for n in ("二次项系数 a", "一次项系数 b", "常数项 c"))
    compute = child_named(frame, "计算", pyatspi.ROLE_PUSH_BUTTON)
    answer = child_named(frame, "答案", pyatspi.ROLE_LABEL)
    copy = child_named(frame, "复制结果", pyatspi.ROLE_PUSH_BUTTON)
    check(None not in (box_a, box_b, box_c, compute, answer, copy), "a control is missing")
    check(text_of(answer) == "答案", "answer before any Compute: %r" % text_of(answer))
    check(not showing(copy), "复制结果 shows before the first answer")

    step("fill the boxes and press 计算 with the focus on it")
    for box, value in ((box_a, "1"), (box_b, "-3"), (box_c, "2")):
        type_into(box, value)
    check(compute.queryComponent().grabFocus(), "计算 did not take the focus")
    wait_for(lambda: compute.getState().contains(pyatspi.STATE_FOCUSED), "计算 to hold the focus")
    press(compute)

    step("the answer is read at rest, and announced through the focused 计算")
    wait_for(lambda: events.find("object:text-changed:insert", "答案", ANSWER_132),
             "the answer's text to be inserted")
    check(text_of(answer) == ANSWER_132, "answer text: %r" % text_of(answer))
    frame_x = frame.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[0]
    answer_x = answer.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[0]
    check(answer_x - frame_x == ANSWER_HOME_X, "answer not at rest: %d" % (answer_x - frame_x))
    # The announcement carries the text to say, once. (Qt's own report of
    # the description change carries the object instead; screen readers
    # cannot speak that one.)
    def announced():
        changes = events.find("object:property-change:accessible-description", "计算")
        return [e[3] for e in changes if isinstance(e[3], str)]
    wait_for(announced, "the announcement through 计算")
    pump(0.5)
    check(announced() == [SPOKEN_132], "announced through 计算: %r" % announced())
    check(compute.description == SPOKEN_132, "计算 describes: %r" % compute.description)
    wait_for(lambda: showing(copy), "复制结果 to show")

    step("Ctrl+I opens 解题过程: a tab list of the methods, 公式法 the current one, its text read line by line in words, then the parabola, a graphic with its caption")
    key("ctrl+i")
    steps = wait_for(lambda: showing(child_named(app, "解题过程")) and child_named(app, "解题过程"),
                     "the 解题过程 window")
    check(steps.getRole() == pyatspi.ROLE_DIALOG, "解题过程 role: " + steps.getRoleName())
    # Qt names the list after its current tab.
    tab_list = wait_for(lambda: descendant_named(steps, "公式法", pyatspi.ROLE_PAGE_TAB_LIST),
                        "the tab list of methods")
    tabs = [c for c in children(tab_list) if c.getRole() == pyatspi.ROLE_PAGE_TAB]
    check([t.name for t in tabs] == ["配方法", "公式法", "因式分解法"],
          "the methods: %r" % [t.name for t in tabs])
    # Qt 6.4 marks the current tab "focused" rather than "selected".
    current = [t.name for t in tabs if t.getState().contains(pyatspi.STATE_FOCUSED)]
    check(current == ["公式法"], "the current tab: %r" % current)
    lines = wait_for(lambda: descendant_named(steps, "解题过程", pyatspi.ROLE_TEXT), "its text")
    check(lines.getState().contains(pyatspi.STATE_READ_ONLY), "the steps can be edited")
    reader = lines.queryText()
    check(text_of(lines) == "\n".join(SPOKEN_STEPS_132), "the steps read %r" % text_of(lines))
    offset = 0
    for line in SPOKEN_STEPS_132:
        read, start, end = reader.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        check(read.rstrip("\n") == line and start == offset,
              "line at %d: %r from %d" % (offset, read, start))
        offset = end
    check(offset == reader.characterCount, "lines end at %d of %d" % (offset, reader.characterCount))
    graphic = wait_for(lambda: descendant_named(steps, PARABOLA, pyatspi.ROLE_IMAGE),
                       "the parabola, a graphic named %r" % PARABOLA)
    check(graphic.description.startswith(PARABOLA_CAPTION),
          "the parabola describes: %r" % graphic.description)
    order = [c.name for c in children(steps)]
    check(PARABOLA in order and order.index(PARABOLA) > order.index("解题过程"),
          "the parabola is not read after the steps: %r" % order)
    press(descendant_named(steps, "关闭", pyatspi.ROLE_PUSH_BUTTON))
    wait_for(lambda: not showing(child_named(app, "解题过程")), "the 解题过程 window to close")

    step("an empty box ends in a 提示 message, dismissed with 确定")
    type_into(box_c, "")
    press(compute)
    message = wait_for(lambda: showing(child_named(app, "提示")) and child_named(app, "提示"),
                       "the 提示 message")
    said = [c.name for c in children(message)]
    check("请不要输入空值！" in said, "提示 says %r" % said)
    press(wait_for(lambda: descendant_named(message, "确定", pyatspi.ROLE_PUSH_BUTTON), "its 确定"))
    wait_for(lambda: not showing(child_named(app, "提示")), "the 提示 message to close")
    check(text_of(answer) == ANSWER_132, "a failed Compute changed the answer")

    step("关于 opens the About dialog, 确定 closes it")
    press(child_named(frame, "关于", pyatspi.ROLE_PUSH_BUTTON))
    about = wait_for(lambda: showing(child_named(app, "关于计算器")) and child_named(app, "关于计算器"),
                     "the About window")
    check(about.getRole() == pyatspi.ROLE_DIALOG, "About window role: " + about.getRoleName())
    about_names = [c.name for c in children(about)]
    check(all(about_names), "an unnamed object in the About window: %r" % about_names)
    check("关于Zelmora(Beta)" in about_names, "About reads %r" % about_names)
    press(child_named(about, "确定", pyatspi.ROLE_PUSH_BUTTON))
    wait_for(lambda: not showing(child_named(app, "关于计算器")), "the About window to close")

    step("退出 ends the program")
    try:
        press(child_named(frame, "退出", pyatspi.ROLE_PUSH_BUTTON))
    except GLib.Error:
        pass  # the program may be gone before it answers
    try:
        code = process.wait(timeout=WAIT_S)
    except subprocess.TimeoutExpired:
        raise Failure("the program is still running after 退出")
    check(code == 0, "the program ended with %d" % code)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    try:
        drive(program)
    except Failure as failure:
        print("FAILED:", failure, flush=True)
        return 1
    print("every step worked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
