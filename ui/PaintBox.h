#pragma once
// The area the diagram is shown in. It keeps the last picture with the key it was made for and
// makes a new one, through the renderer it is given, only when a paint finds the key changed.

#include "DiagramScene.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class PaintBox : public QWidget
{
    Q_OBJECT
public:
    // What a picture shows besides its size, as the diagram's scene keys it.
    using Content = DiagramScene::Key;
    // Everything a picture depends on.
    struct Key
    {
        QSize size;
        qreal devicePixelRatio = 0;
        Content content;

        friend bool operator==(const Key &, const Key &) = default;
    };
    // Makes the picture for a key: size() logical pixels at its ratio. A null image shows white.
    using Renderer = std::function<QImage(const Key &key)>;

    explicit PaintBox(QWidget *parent = nullptr);

    void setRenderer(Renderer renderer);
    [[nodiscard]] const Renderer &renderer() const { return m_renderer; }
    // What the next paint shows; a picture is made then if the key has changed.
    void setContent(const Content &content);
    // The key of the next paint: the content set last, for this size and pixel ratio.
    [[nodiscard]] Key currentKey() const;

    [[nodiscard]] const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Renderer m_renderer;
    Content m_content;
    QImage m_image;
    std::optional<Key> m_imageKey; // what m_image was made for; nothing before the first paint
};
