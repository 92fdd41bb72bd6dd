#pragma once
// The flat tool buttons that paint their picture themselves.

#include <QToolButton>

class QPainter;

// A flat tool button (a frame only while the mouse is over it) that takes no
// focus and paints its picture on the widget, in device pixels, so that it
// stays sharp at any device pixel ratio. The picture moves one pixel right
// and down while the button is held down.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Paints the picture, given in logical pixels around `centre`, with an
    // antialiasing painter.
    virtual void paint_picture(QPainter& painter, QPointF centre) = 0;
};
