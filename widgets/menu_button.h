#pragma once
// The 32 x 32 tool button at the left of the main window's bottom bar that
// drops the main menu down.

#include "widgets/picture_button.h"

// A flat tool button that paints its 25 x 25 picture itself: a rounded blue
// tile with three white bars.
class MenuButton : public PictureButton {
    Q_OBJECT
public:
    explicit MenuButton(QWidget* parent = nullptr);

protected:
    void paint_picture(QPainter& painter, QPointF centre) override;
};
