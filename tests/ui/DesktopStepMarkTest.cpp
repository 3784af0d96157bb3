// The step mark on the diagram: the chosen step ringed, the picture otherwise unchanged.

#include "DesktopTest.h"

class DesktopStepMarkTest : public DesktopTest
{
    Q_OBJECT

private slots:
    void stepMark()
    {
        clickRow(LBox1(), 0); // (4,4,0): steps (8,0,0) (3,5,0) (3,2,3) (6,2,0) (6,0,2) ...
        const std::unique_ptr<StepSequence> steps = solutionSteps(8, 5, 3, CanState{4, 4, 0});
        // Without a selected step the picture is exactly the one without a mark.
        QCOMPARE(PaintB1()->image(), unmarkedDiagram(steps.get()));

        const LatticeGeometry geometry({713, 685}, 8);
        const QPoint step3 = toQPoint(geometry.StatePoint(6, 2));
        const QPoint step4 = toQPoint(geometry.StatePoint(6, 0));
        const QPoint ring(kStepMarkRadius, 0);
        clickRow(LBox2(), 3);
        QCOMPARE(diagramPixel(step3 + ring), kRed);
        QCOMPARE(diagramPixel(step3 - ring), kRed);
        QCOMPARE(diagramPixel(step3 + QPoint(0, kStepMarkRadius)), kRed);
        QCOMPARE(diagramPixel(step3 + QPoint(11, 0)), kYellow); // the disc itself stays
        QVERIFY(diagramPixel(step4 + ring) != kRed);

        // The Down key walks the path: the mark moves to step 4.
        QTest::keyClick(LBox2(), Qt::Key_Down);
        QCOMPARE(LBox2()->currentIndex().row(), 4);
        QCOMPARE(diagramPixel(step4 + ring), kRed);
        QVERIFY(diagramPixel(step3 + ring) != kRed);
        QTest::keyClick(LBox2(), Qt::Key_Up);
        QCOMPARE(diagramPixel(step3 + ring), kRed);

        // Without a selection, no mark: the picture is the unmarked one again, byte for byte.
        LBox2()->clearSelection();
        QCOMPARE(PaintB1()->image(), unmarkedDiagram(steps.get()));
        // Nor after a new search, which empties the steps.
        clickRow(LBox2(), 2);
        retype("Edit4", "5");
        QCOMPARE(PaintB1()->image(), unmarkedDiagram(nullptr, {8, 5, 3, 5}));
    }
};

QTEST_MAIN(DesktopStepMarkTest)
#include "DesktopStepMarkTest.moc"
