/*
 * Builds the subjects that pictures can show: traffic signs, signal lights, road markings and
 * dashboard indicators. Each subject carries a meaning, an optional behaviour, tag bits and a
 * family. Signs with a figure are expanded into one subject per value, each with its own wrong
 * meanings. contrasting() decides from the tags, meanings and behaviours whether two subjects
 * differ enough to be told apart.
 */
#include "catalogue.h"

#include "dashboard.h"
#include "lights.h"
#include "markings.h"
#include "signs.h"

namespace {

// Tag bits: meanings that include one another.
enum : unsigned {
    // Two subjects that share any bit are never contrasting. For example, NoLeftTurn (kLeft |
    // kUTurn) and NoUTurn (kUTurn) share kUTurn. A subject with tags 0 shares no bit with any
    // other.
    kEntry = 1u << 0,
    kLeft = 1u << 1,
    kRight = 1u << 2,
    kStraight = 1u << 3,
    kUTurn = 1u << 4,
    kParking = 1u << 5,
    kGiveWay = 1u << 6,
    kJunctionLeft = 1u << 7,
    kJunctionRight = 1u << 8,
    kPeople = 1u << 9,
    kWinding = 1u << 10,
    kNarrowLeft = 1u << 11,
    kNarrowRight = 1u << 12,
    kRailway = 1u << 13,
    kStop = 1u << 14,
    kGo = 1u << 15,
    kSolidLine = 1u << 16,
    kDashedLine = 1u << 17,
    kCrosswalk = 1u << 18,
};

enum Family {
    ProhibitionFamily,
    WarningFamily,
    InstructionFamily,
    SignalFamily,
    MarkingFamily,
    DashboardFamily
};

Subject sign(Sign code, const char *meaning, const char *behaviour = "", unsigned tags = 0)
{
    Subject s;
    s.kind = PictureKind::Sign;
    s.code = int(code);
    s.meaning = QString::fromUtf8(meaning);
    s.behaviour = QString::fromUtf8(behaviour);
    s.tags = tags;
    // Relies on the order of the Sign enum: every code from GoStraight on is an instruction, every
    // code from SharpLeft up to GoStraight is a warning, and the codes before SharpLeft are
    // prohibitions. A new sign must keep to that order.
    s.family = code >= Sign::GoStraight ? InstructionFamily
        : code >= Sign::SharpLeft       ? WarningFamily
                                        : ProhibitionFamily;
    return s;
}

// Signs with a figure: each value is its own subject, with wrong meanings
// that name the other signs of its kind or a different figure.
void addFigureSigns(QVector<Subject> &list)
{
    for (int kmh : { 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120 }) {
        // The meaning is left empty here and filled in below, once the figure is known.
        Subject s = sign(Sign::SpeedLimit, "");
        s.value = kmh;
        s.meaning = QStringLiteral("限制最高速度") + speedText(kmh);
        // The third wrong meaning changes the figure so that it never equals the true one. At 100
        // and above it drops by 20 (120 gives 100, 100 gives 80); below 100 it rises by 10 (60
        // gives 70).
        s.wrongMeanings = { QStringLiteral("限制最低速度") + speedText(kmh),
            QStringLiteral("解除限制速度") + speedText(kmh),
            QStringLiteral("限制最高速度") + speedText(kmh >= 100 ? kmh - 20 : kmh + 10) };
        list << s;
    }
    for (int kmh : { 30, 40, 50, 60, 80 }) {
        Subject s = sign(Sign::EndSpeedLimit, "");
        s.value = kmh;
        s.meaning = QStringLiteral("解除限制速度") + speedText(kmh);
        // The wrong figure is 10 higher, so 80 gives 90.
        s.wrongMeanings = { QStringLiteral("限制最高速度") + speedText(kmh),
            QStringLiteral("限制最低速度") + speedText(kmh),
            QStringLiteral("解除限制速度") + speedText(kmh + 10) };
        list << s;
    }
    for (int kmh : { 50, 60, 70, 80, 90, 100, 110 }) {
        Subject s = sign(Sign::MinimumSpeed, "");
        s.value = kmh;
        s.meaning = QStringLiteral("限制最低速度") + speedText(kmh);
        // The wrong figure is 10 lower, so 50 gives 40.
        s.wrongMeanings = { QStringLiteral("限制最高速度") + speedText(kmh),
            QStringLiteral("解除限制速度") + speedText(kmh),
            QStringLiteral("限制最低速度") + speedText(kmh - 10) };
        list << s;
    }
    // The figures are decimetres. For 22, the meaning reads 2.2米, the wrong height is 27 (2.7米),
    // and the wrong mass is 22 / 2 = 11吨. Integer division turns 25 into 12吨.
    for (int dm : { 22, 25, 28, 30, 32, 35, 38, 40, 42, 45, 50 }) {
        Subject s = sign(Sign::HeightLimit, "");
        s.value = dm;
        s.meaning = QStringLiteral("限制高度") + metresText(dm);
        s.wrongMeanings = { QStringLiteral("限制宽度") + metresText(dm),
            QStringLiteral("限制高度") + metresText(dm + 5),
            QStringLiteral("限制质量") + tonnesText(dm / 2) };
        list << s;
    }
    for (int dm : { 20, 22, 25, 28, 30, 32, 35 }) {
        Subject s = sign(Sign::WidthLimit, "");
        s.value = dm;
        s.meaning = QStringLiteral("限制宽度") + metresText(dm);
        // The mass takes the decimetre figure as tonnes, so 20 gives 20吨.
        s.wrongMeanings = { QStringLiteral("限制高度") + metresText(dm),
            QStringLiteral("限制宽度") + metresText(dm + 5),
            QStringLiteral("限制质量") + tonnesText(dm) };
        list << s;
    }
    for (int tonnes : { 10, 13, 15, 20, 25, 30, 40, 49, 55 }) {
        Subject s = sign(Sign::WeightLimit, "");
        s.value = tonnes;
        s.meaning = QStringLiteral("限制质量") + tonnesText(tonnes);
        // The wrong height is tonnes + 20 decimetres, so 10 gives 3米 and 49 gives 6.9米.
        s.wrongMeanings = { QStringLiteral("限制轴重") + tonnesText(tonnes),
            QStringLiteral("限制高度") + metresText(tonnes + 20),
            QStringLiteral("限制质量") + tonnesText(tonnes + 5) };
        list << s;
    }
}

} // namespace

// For example, 60 gives "60公里/小时".
QString speedText(int kmh)
{
    return QStringLiteral("%1公里/小时").arg(kmh);
}

QString metresText(int decimetres)
{
    // Whole metres drop the decimal: 40 gives "4米" and 35 gives "3.5米".
    return decimetres % 10 == 0
        ? QStringLiteral("%1米").arg(decimetres / 10)
        : QStringLiteral("%1.%2米").arg(decimetres / 10).arg(decimetres % 10);
}

QString tonnesText(int tonnes)
{
    return QStringLiteral("%1吨").arg(tonnes);
}

bool contrasting(const Subject &a, const Subject &b)
{
    // The behaviour test fails only when both subjects have the same non-empty behaviour, so the
    // function gives the same result for (a, b) and (b, a). DoubleYellow and YellowSolid are never
    // contrasting: they share kSolidLine, their meaning and their behaviour.
    return (a.tags & b.tags) == 0 && a.meaning != b.meaning
        && (a.behaviour.isEmpty() || a.behaviour != b.behaviour);
}

QVector<Subject> signSubjects()
{
    // Subjects that share a tag cannot contrast. Stop and Yield share kGiveWay; NoParking and
    // NoLongParking share kParking; the six entry bans all share kEntry.
    QVector<Subject> list = {
        sign(Sign::NoThroughTraffic, "禁止通行", "", kEntry),
        sign(Sign::NoEntry, "禁止驶入", "", kEntry),
        sign(Sign::NoMotorVehicles, "禁止机动车驶入", "", kEntry),
        sign(Sign::NoTrucks, "禁止载货汽车驶入", "", kEntry),
        sign(Sign::NoBicycles, "禁止非机动车进入", "", kEntry),
        sign(Sign::NoPedestrians, "禁止行人进入", "", kEntry),
        sign(Sign::NoLeftTurn, "禁止向左转弯", "", kLeft | kUTurn),
        sign(Sign::NoRightTurn, "禁止向右转弯", "", kRight),
        sign(Sign::NoStraight, "禁止直行", "", kStraight),
        sign(Sign::NoLeftRightTurn, "禁止向左向右转弯", "", kLeft | kRight | kUTurn),
        sign(Sign::NoUTurn, "禁止掉头", "", kUTurn),
        sign(Sign::NoOvertaking, "禁止超车"),
        sign(Sign::EndNoOvertaking, "解除禁止超车"),
        sign(Sign::NoParking, "禁止停车", "", kParking),
        sign(Sign::NoLongParking, "禁止长时间停车", "", kParking),
        sign(Sign::NoHorn, "禁止鸣喇叭"),
        sign(Sign::Stop, "停车让行", "", kGiveWay),
        sign(Sign::Yield, "减速让行", "", kGiveWay),
        sign(Sign::CheckPoint, "停车检查"),

        sign(Sign::SharpLeft, "前方向左急弯路", "减速，注意前方向左急弯"),
        sign(Sign::SharpRight, "前方向右急弯路", "减速，注意前方向右急弯"),
        sign(Sign::ReverseBend, "前方反向弯路", "减速，注意前方反向弯路", kWinding),
        sign(Sign::WindingRoad, "前方连续弯路", "减速，注意前方连续弯路", kWinding),
        sign(Sign::Crossroads, "前方十字交叉路口", "减速，注意前方十字路口"),
        sign(Sign::TJunction, "前方T形交叉路口", "减速，注意前方T形路口",
            kJunctionLeft | kJunctionRight),
        sign(Sign::SideRoadLeft, "前方左侧T形交叉路口", "注意左侧路口驶出的车辆", kJunctionLeft),
        sign(Sign::SideRoadRight, "前方右侧T形交叉路口", "注意右侧路口驶出的车辆", kJunctionRight),
        sign(Sign::YJunction, "前方Y形交叉路口", "减速，注意前方Y形路口"),
        sign(Sign::RoundaboutAhead, "前方环形交叉路口", "减速，准备进入环形路口"),
        sign(Sign::Children, "注意儿童", "减速，注意避让儿童", kPeople),
        sign(Sign::Pedestrians, "注意行人", "减速，注意避让行人", kPeople),
        sign(Sign::Cyclists, "注意非机动车", "减速，注意避让非机动车"),
        sign(Sign::SteepUp, "前方上陡坡", "提前换入低速挡上坡"),
        sign(Sign::SteepDown, "前方下陡坡", "用低速挡控制车速下坡"),
        sign(
            Sign::NarrowBoth, "前方两侧变窄", "减速，注意两侧道路变窄", kNarrowLeft | kNarrowRight),
        sign(Sign::NarrowLeft, "前方左侧变窄", "减速，注意左侧道路变窄", kNarrowLeft),
        sign(Sign::NarrowRight, "前方右侧变窄", "减速，注意右侧道路变窄", kNarrowRight),
        sign(Sign::TwoWayTraffic, "前方双向交通", "注意前方变为双向通行"),
        sign(Sign::SignalsAhead, "注意信号灯", "减速，注意前方信号灯"),
        sign(Sign::Tunnel, "前方隧道", "开启前照灯，减速驶入隧道"),
        sign(Sign::GuardedRailway, "有人看守铁道路口", "听从道口管理人员的指挥", kRailway),
        sign(Sign::UnguardedRailway, "无人看守铁道路口", "停车瞭望，确认安全后通过", kRailway),
        sign(Sign::Slow, "慢行"),
        sign(Sign::BumpyRoad, "前方路面不平", "减速，注意路面不平"),
        sign(Sign::Village, "前方村庄", "减速，注意前方村庄"),

        sign(Sign::GoStraight, "只准直行", "", kStraight),
        sign(Sign::TurnLeft, "只准向左转弯", "", kLeft),
        sign(Sign::TurnRight, "只准向右转弯", "", kRight),
        sign(Sign::StraightOrLeft, "只准直行和向左转弯", "", kStraight | kLeft),
        sign(Sign::StraightOrRight, "只准直行和向右转弯", "", kStraight | kRight),
        sign(Sign::LeftOrRight, "只准向左和向右转弯", "", kLeft | kRight),
        sign(Sign::KeepRight, "靠右侧道路行驶"),
        sign(Sign::KeepLeft, "靠左侧道路行驶"),
        sign(Sign::Roundabout, "环岛行驶"),
        sign(Sign::SoundHorn, "鸣喇叭"),
        sign(Sign::MotorVehicles, "机动车行驶"),
        sign(Sign::Bicycles, "非机动车行驶"),
        sign(Sign::Walk, "步行"),
        sign(Sign::UTurnAllowed, "允许掉头"),
        sign(Sign::Parking, "停车场"),
        sign(Sign::OneWayStraight, "单行路"),
        sign(Sign::PedestrianCrossing, "人行横道"),
    };
    // The signs with figures are appended after the fixed signs.
    addFigureSigns(list);
    return list;
}

QVector<Subject> lightSubjects()
{
    auto light = [](Light code, const char *meaning, const char *behaviour, unsigned tags) {
        Subject s;
        s.kind = PictureKind::Light;
        s.code = int(code);
        s.meaning = QString::fromUtf8(meaning);
        s.behaviour = QString::fromUtf8(behaviour);
        s.tags = tags;
        s.family = SignalFamily;
        return s;
    };
    // Every other light carries kStop or kGo, so Yellow shares a bit with each of them and
    // contrasts with none.
    return {
        light(Light::Red, "禁止车辆通行", "在停止线以外停车等待", kStop),
        // Past the stop line a yellow light lets vehicles go on, before it
        // they stop: it overlaps both kinds, so it is asked about in text only.
        light(
            Light::Yellow, "已越过停止线的车辆可继续通行", "未越过停止线的应停车等待", kStop | kGo),
        light(Light::Green, "准许车辆通行", "确认安全后通行", kGo),
        light(Light::GreenLeftArrow, "准许车辆向左转弯", "确认安全后向左转弯", kGo),
        light(Light::RedLeftArrow, "禁止车辆向左转弯", "不得向左转弯", kStop),
        light(Light::GreenStraightArrow, "准许车辆直行", "确认安全后直行", kGo),
        light(Light::GreenRightArrow, "准许车辆向右转弯", "确认安全后向右转弯", kGo),
        light(Light::LaneGreenArrow, "准许本车道车辆通行", "可以在本车道内通行", kGo),
        light(Light::LaneRedCross, "禁止本车道车辆通行", "不得在本车道内通行", kStop),
    };
}

QVector<Subject> markingSubjects()
{
    auto marking = [](::Marking code, const char *meaning, const char *behaviour, unsigned tags) {
        Subject s;
        s.kind = PictureKind::Marking;
        s.code = int(code);
        s.meaning = QString::fromUtf8(meaning);
        s.behaviour = QString::fromUtf8(behaviour);
        s.tags = tags;
        s.family = MarkingFamily;
        return s;
    };
    return {
        marking(
            Marking::WhiteDashed, "可跨越同向车行道分界线", "确保安全时可以变更车道", kDashedLine),
        marking(Marking::WhiteSolid, "禁止跨越同向车行道分界线", "不得越线变更车道", kSolidLine),
        marking(
            Marking::YellowDashed, "可跨越对向车行道分界线", "确保安全时可以越线超车", kDashedLine),
        marking(Marking::YellowSolid, "禁止跨越对向车行道分界线", "不得越线超车或掉头", kSolidLine),
        marking(
            Marking::DoubleYellow, "禁止跨越对向车行道分界线", "不得越线超车或掉头", kSolidLine),
        marking(Marking::Zebra, "人行横道线", "遇行人通过时停车让行", kCrosswalk),
        marking(Marking::StopLine, "停止线", "需要停车时停在此线以外", 0),
        marking(Marking::ArrowStraight, "导向箭头，指示直行", "按箭头指示直行", 0),
        marking(Marking::ArrowLeft, "导向箭头，指示向左转弯", "按箭头指示向左转弯", 0),
        marking(Marking::ArrowRight, "导向箭头，指示向右转弯", "按箭头指示向右转弯", 0),
        marking(Marking::YellowGrid, "网状线，禁止在此区域停车", "不得在网状线区域内停车", 0),
        marking(Marking::CrossingAhead, "人行横道预告标示", "减速，注意前方人行横道", kCrosswalk),
    };
}

QVector<Subject> indicatorSubjects()
{
    // indicator sets no tags, so whether two indicators contrast rests only on their meanings and
    // behaviours. The lamp indicators have an empty behaviour, which never blocks a contrast.
    auto indicator = [](Indicator code, const char *meaning, const char *behaviour) {
        Subject s;
        s.kind = PictureKind::Indicator;
        s.code = int(code);
        s.meaning = QString::fromUtf8(meaning);
        s.behaviour = QString::fromUtf8(behaviour);
        s.family = DashboardFamily;
        return s;
    };
    return {
        indicator(Indicator::LowFuel, "燃油量不足", "尽快加注燃油"),
        indicator(Indicator::OilPressure, "发动机机油压力过低", "立即停车检查机油"),
        indicator(Indicator::CoolantTemperature, "冷却液温度过高", "停车降温，检查冷却系统"),
        indicator(Indicator::Charging, "充电系统出现故障", "尽快检修充电系统"),
        indicator(Indicator::ParkingBrake, "驻车制动器处于制动状态", "起步前松开驻车制动器"),
        indicator(Indicator::Abs, "防抱死制动系统出现故障", "及时检修防抱死制动系统"),
        indicator(Indicator::SeatBelt, "驾驶人未系安全带", "系好安全带"),
        indicator(Indicator::HighBeam, "远光灯处于开启状态", ""),
        indicator(Indicator::LowBeam, "近光灯处于开启状态", ""),
        indicator(Indicator::FrontFog, "前雾灯处于开启状态", ""),
        indicator(Indicator::RearFog, "后雾灯处于开启状态", ""),
        indicator(Indicator::LeftTurn, "左转向灯处于开启状态", ""),
        indicator(Indicator::Hazard, "危险报警闪光灯开启", ""),
        indicator(Indicator::PositionLights, "示廓灯处于开启状态", ""),
        indicator(Indicator::DoorOpen, "车门未关好", "停车关好车门"),
    };
}
