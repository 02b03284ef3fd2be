#pragma once

// The moment of a contact at which a collision callback is called.
enum class CollisionMoment {
    Begin = 1,      // the callback's result decides whether the contact is processed
    PreSolve = 2,   // the callback's result decides likewise, every step of the contact
    PostSolve = 3,  // result ignored
    Separate = 4,   // result ignored
};
