#pragma once

#include <QRectF>

class QPainter;

// The road signs the demo bank asks about, drawn as vector pictures in the
// colours and shapes of China's road signs: prohibitions in a red ring,
// warnings in a yellow triangle, instructions on a blue disc, indications
// on a blue rectangle.
enum class Sign {
    // prohibition
    NoThroughTraffic,
    NoEntry,
    NoMotorVehicles,
    NoTrucks,
    NoBicycles,
    NoPedestrians,
    NoLeftTurn,
    NoRightTurn,
    NoStraight,
    NoLeftRightTurn,
    NoUTurn,
    NoOvertaking,
    EndNoOvertaking,
    NoParking,
    NoLongParking,
    NoHorn,
    SpeedLimit, // value: km/h
    EndSpeedLimit, // value: km/h
    HeightLimit, // value: decimetres
    WidthLimit, // value: decimetres
    WeightLimit, // value: tonnes
    Stop,
    Yield,
    CheckPoint,
    // warning
    SharpLeft,
    SharpRight,
    ReverseBend,
    WindingRoad,
    Crossroads,
    TJunction,
    SideRoadLeft,
    SideRoadRight,
    YJunction,
    RoundaboutAhead,
    Children,
    Pedestrians,
    Cyclists,
    SteepUp,
    SteepDown,
    NarrowBoth,
    NarrowLeft,
    NarrowRight,
    TwoWayTraffic,
    SignalsAhead,
    Tunnel,
    GuardedRailway,
    UnguardedRailway,
    Slow,
    Danger,
    BumpyRoad,
    Village,
    // instruction
    GoStraight,
    TurnLeft,
    TurnRight,
    StraightOrLeft,
    StraightOrRight,
    LeftOrRight,
    KeepRight,
    KeepLeft,
    Roundabout,
    SoundHorn,
    MotorVehicles,
    Bicycles,
    Walk,
    UTurnAllowed,
    MinimumSpeed, // value: km/h
    // indication
    Parking,
    OneWayStraight,
    PedestrianCrossing,
};

struct RoadSign
{
    Sign kind;
    int value = 0;
};

// Sign faces that are not round or triangular need a wider box.
bool isWideSign(Sign sign);

// Draws the sign as large as fits, centred in box.
void paintSign(QPainter &painter, const QRectF &box, const RoadSign &roadSign);
