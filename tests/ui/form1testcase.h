#pragma once

#include <QObject>
#include <QtTest>

#include "ui/behaviour/keyrepeat.h"
#include "ui/windows/accessibleclasses.h"
#include "ui/windows/form1.h"
#include "windowtesting.h"

// The base of the main window's test programs: the accessible classes and
// the marking of held keys installed once, as main() does, and a fresh
// Form1, shown and active, in m_form for each test function (deleted after
// it). A test program derives from it and declares only its own test
// functions; QtTest finds init(), cleanup() and initTestCase() here.
class Form1TestCase : public QObject {
    Q_OBJECT
protected:
    zelmora::Form1* m_form = nullptr;

private slots:
    void initTestCase() {
        zelmora::installAccessibleClasses();
        zelmora::keyrepeat::install();
    }
    void init() {
        m_form = new zelmora::Form1;
        QVERIFY(zelmora::windowtesting::showActive(m_form));
    }
    void cleanup() {
        delete m_form;
        m_form = nullptr;
    }
};
