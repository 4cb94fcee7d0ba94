// The faces the windows draw with, as the user sees them in the main window.
#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QtTest>
#include <algorithm>

#include "ui/windows/form1.h"

using zelmora::Form1;
using zelmora::Form1Control;

class tst_DesignFonts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedNumbersReadClearly_data();
    void typedNumbersReadClearly();
    void sansCaptionsShareOneCjkFace();

private:
    Form1* m_form = nullptr;
};

void tst_DesignFonts::init() {
    m_form = new Form1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void tst_DesignFonts::cleanup() {
    delete m_form;
    m_form = nullptr;
}

void tst_DesignFonts::typedNumbersReadClearly_data() {
    QTest::addColumn<Form1Control>("box");
    QTest::addColumn<QString>("typed");
    for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
        QTest::newRow(digit) << Form1Control::BoxA << QString::fromLatin1(digit);
    QTest::newRow("Text2 -3/4") << Form1Control::BoxB << QStringLiteral("-3/4");
    QTest::newRow("Text3 111/100") << Form1Control::BoxC << QStringLiteral("111/100");
}

// Each typed character is drawn with strokes of solid ink, not as thin grey
// lines, in a face of the size the equation row is laid out for.
void tst_DesignFonts::typedNumbersReadClearly() {
    QFETCH(Form1Control, box);
    QFETCH(QString, typed);
    auto* edit = qobject_cast<QLineEdit*>(m_form->control(box));
    QVERIFY(edit);
    QCOMPARE(QFontInfo(edit->font()).pixelSize(), 12);
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    edit->deselect();
    const QImage shot = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect inside = QRect(QPoint(0, 0), shot.size()).adjusted(2, 2, -2, -2);
    // Pixels of nearly full ink (black text on the white box). The thin
    // Latin digits of a Song face at 12 px have at most one such pixel per
    // character; a stem of a face that reads clearly has several.
    int solid = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(shot.pixel(x, y)) <= 64) ++solid;
    QVERIFY2(solid >= 4 * typed.size(),
             qPrintable(QStringLiteral("%1 solid pixels for %2 characters in %3")
                            .arg(solid)
                            .arg(typed.size())
                            .arg(QFontInfo(edit->font()).family())));
}

namespace {

// The families the CJK characters of text are drawn from in font.
QSet<QString> cjkFamilies(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> families;
    for (const QGlyphRun& run : layout.glyphRuns())
        if (run.rawFont().supportsCharacter(QChar(u'一'))) families << run.rawFont().familyName();
    return families;
}

bool installed(const QStringList& families) {
    return std::any_of(families.cbegin(), families.cend(), QFontDatabase::hasFamily);
}

}  // namespace

// The sans captions (the rounded hint, the labels in the windows' own face
// and the buttons) take their CJK characters from one face, so one CJK sans
// file serves the whole window, whichever the platform prefers. A rounded
// face or Tahoma, where installed, is a face of its own by design.
void tst_DesignFonts::sansCaptionsShareOneCjkFace() {
    if (installed({QStringLiteral("幼圆"), QStringLiteral("YouYuan")}))
        QSKIP("a rounded face is installed");
    QSet<QString> families;
    QStringList seen;  // each caption's CJK faces, for the failure message
    auto add = [&](const QString& name, const QString& caption, const QFont& font) {
        const QSet<QString> faces = cjkFamilies(caption, font);
        families += faces;
        seen << name + QStringLiteral(": ") + QStringList(faces.cbegin(), faces.cend()).join(u',');
    };
    using enum Form1Control;
    for (Form1Control key : {SignHint, About, Exit, Hint, Help}) {
        const auto* label = qobject_cast<QLabel*>(m_form->control(key));
        QVERIFY(label);
        add(QLatin1String(design(key).name), label->text(), label->font());
    }
    const auto* compute = qobject_cast<QAbstractButton*>(m_form->control(Compute));
    QVERIFY(compute);
    if (!installed({QStringLiteral("Tahoma"), QStringLiteral("Verdana")}))
        add(QLatin1String(design(Compute).name), compute->text(), compute->font());
    QVERIFY2(families.size() == 1, qPrintable(seen.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_DesignFonts)
#include "tst_designfonts.moc"
