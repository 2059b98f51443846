#pragma once

// The city controller of each mode.

#include "city/city_control.h"

namespace lantern {

/// On the template "CityControl".
class CityPlayerControl : public CityControl {
public:
    /// The avatar's height above the navigation mesh.
    float baseOffset = -0.05F;

    void SetRole() override;

private:
    Arrival ArrivalPose() const override { return {{7.5F, -0.4F, -15}, -180, baseOffset}; }
    float FollowerLead() const override { return 2; }
    float PetLead() const override { return 3; }
};
BOOST_DESCRIBE_STRUCT(CityPlayerControl, (CityControl), (baseOffset))

/// On the template "CityControlChangeGame". The avatar is alone, and the camera keeps in front of walls.
class CityPlayerControlChangeGame : public CityControl {
public:
    void CreateMineHero(const std::string& modelName) override;
    void OnMove(Vec2 vec) override;
    void GetCameraDis() override;

private:
    Arrival ArrivalPose() const override { return {{15.9F, 6.03F, 73.7F}, -88, -0.11F}; }
    Vec3 LookPoint() const override { return playerObj->Position() + axisUp * lookPointHight; }
    float FreeCameraDistance(Vec3 direction) const;
    void FadeAvatar(float alpha) const;
};
BOOST_DESCRIBE_STRUCT(CityPlayerControlChangeGame, (CityControl), ())

}  // namespace lantern
