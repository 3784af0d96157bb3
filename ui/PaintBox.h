#pragma once
// The area the diagram is shown in. It shows a picture made elsewhere and only copies it when
// it is painted.

#include <QImage>
#include <QWidget>

class PaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit PaintBox(QWidget *parent = nullptr);

    // A picture of size() logical pixels at any device pixel ratio.
    void setImage(QImage image);
    [[nodiscard]] const QImage &image() const { return m_image; }

signals:
    // The picture no longer fits the box (a new size or pixel ratio) and must be made anew before
    // it is shown; connected directly, a receiver calls setImage() at once.
    void imageStale();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] bool imageFits() const;

    QImage m_image;
};
