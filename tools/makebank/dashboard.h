#pragma once

#include <QRectF>

class QPainter;

// Indicator and warning lamps of a car's instrument panel.
enum class Indicator {
    LowFuel,
    OilPressure,
    CoolantTemperature,
    Charging,
    ParkingBrake,
    Abs,
    SeatBelt,
    HighBeam,
    LowBeam,
    FrontFog,
    RearFog,
    LeftTurn,
    Hazard,
    PositionLights,
    DoorOpen,
};

// Draws the lit symbol, in its usual colour, on a dark panel filling area.
void paintIndicator(QPainter &painter, const QRectF &area, Indicator indicator, int variant);
