#pragma once
// The flat 23 x 22 buttons with a left or right arrow that step the month view.

#include "widgets/picture_button.h"

// A flat tool button that paints its green arrow itself.
class ArrowButton : public PictureButton {
    Q_OBJECT

public:
    enum class Direction { left, right };

    ArrowButton(Direction direction, QWidget* parent = nullptr);

    // Which way the arrow points.
    Direction direction() const { return direction_; }

protected:
    void paint_picture(QPainter& painter, QPointF centre) override;

private:
    Direction direction_;
};
