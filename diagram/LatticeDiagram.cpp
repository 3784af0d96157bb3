#include "LatticeDiagram.h"

QImage renderDiagram(QSize box, const DiagramVolumes &volumes, const StepLines *steps,
                     qreal devicePixelRatio)
{
    (void)volumes;
    (void)steps;
    QImage image(box * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    return image;
}
