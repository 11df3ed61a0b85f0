#pragma once

#include <cstdint>
#include <string>

// Person types and states as the people files name them: "neutral",
// "hostile", "coward", "immobile", "obstacle", "prop"; "stand", "fight",
// "flee", "ko".
enum PersonType : int32_t {
    kNeutral = 0,
    kHostile = 1,
    kCoward = 2,
    kImmobile = 3,
    kObstacle = 4,
    kProp = 5,
};
enum PersonState : int32_t {
    kStand = 0,
    kFight = 1,
    kFlee = 2,
    kKnockedOut = 3,
};
// The four stats of a person, in file order, and the two values of each.
enum StatIndex : int {
    kHealth = 0,
    kAttack = 1,
    kDefense = 2,
    kSpeed = 3,
};
enum StatWhich : int {
    kCurrent = 0,
    kFull = 1,
};

// What the world needs of the people behind its sprites. A sprite's name is
// its person's key; the story's people table implements this, so the level,
// the combat and the behaviour of characters read and change people without
// knowing where they come from. Every lookup inserts a person with default
// values when the name is new, as the people table does.
class PeopleAccess {
public:
    virtual ~PeopleAccess() = default;

    virtual int32_t Type(const std::string& name) = 0;
    virtual void SetType(const std::string& name, int32_t type) = 0;
    virtual int32_t State(const std::string& name) = 0;
    virtual void SetState(const std::string& name, int32_t state) = 0;
    // Clamped into the opinion limits.
    virtual void SetOpinion(const std::string& name, int32_t opinion) = 0;
    virtual int32_t Stat(const std::string& name, int stat, int which) = 0;
    // Health stays within 0..its full value after every change.
    virtual void ChangeStat(const std::string& name, int stat, int which, int32_t delta) = 0;
};
