#pragma once

#include <QObject>

// The arm page's numeric vocabulary for QML (ArmHelp.X_add, ArmHelp.J3). The jog values go to
// the arm unchanged and the pose/joint numbers select cached values, so they are part of the
// arm protocol and keep these numbers.
class ArmHelp : public QObject
{
    Q_OBJECT
public:
    explicit ArmHelp(QObject *parent = nullptr);

    // Cartesian jog: "add" moves in the positive, "binus" in the negative direction.
    enum CoordinateAxis {
        X_add = 1,
        X_binus,
        Y_add,
        Y_binus,
        Z_add,
        Z_binus,
        Yaw_add,
        Yaw_binus,
        Pitch_add,
        Pitch_binus,
        Roll_add,
        Roll_binus
    };
    Q_ENUM(CoordinateAxis)

    // Joint jog: joint n moves positive with 2n - 1 and negative with 2n.
    enum JointMove {
        JointAdd_1 = 1,
        JointBinus_1,
        JointAdd_2,
        JointBinus_2,
        JointAdd_3,
        JointBinus_3,
        JointAdd_4,
        JointBinus_4,
        JointAdd_5,
        JointBinus_5,
        JointAdd_6,
        JointBinus_6
    };
    Q_ENUM(JointMove)

    enum Pos { X = 1, Y, Z, Yaw, Roll, Pitch };
    Q_ENUM(Pos)

    enum Joint { J1 = 1, J2, J3, J4, J5, J6 };
    Q_ENUM(Joint)

    enum Type { A = 0, B, C, D, Loop };
    Q_ENUM(Type)

    enum Mode { Jointmove = 1, Coordinatemove };
    Q_ENUM(Mode)
};
