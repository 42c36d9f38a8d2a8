#pragma once
// Every address the front screens open leaves the game, so each one waits behind the parental gate
// (on every store channel) and then goes through the one scheme-checking opener.
#include <string>

namespace eng {
class Object;
}

class GrownUpLink {
public:
    /// Shows the parental gate; once it is passed, opens `address` (https, http or market only).
    /// Returns the gate popup, or nullptr when there is no gate to show (nothing opens then).
    static eng::Object* OpenBehindGate(std::string address);
    /// The same with the review page of the channel this build is published in.
    static eng::Object* OpenReviewPageBehindGate();
};
