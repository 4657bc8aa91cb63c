// Numbers in the saved files are decimal texts. They are held to their range both ways, so that neither a
// hand-edited file nor a sum can carry a number out of it.
#pragma once

#include <algorithm>
#include <climits>

#include "engine/core/Dictionary.h"
#include "engine/core/Text.h"

namespace tessarine {

struct StoredNumber {
    const char* key;
    int lowest = 0;
    int highest = INT_MAX;

    // The lowest value without a dictionary or without the key.
    int read(const engine::Dictionary* dictionary) const {
        return dictionary ? held(engine::parseInt(dictionary->text(key))) : lowest;
    }

    // Returns the number as it is stored, or would be if there were a dictionary.
    int write(engine::Dictionary* dictionary, long long value) const {
        if (dictionary) {
            dictionary->setText(key, std::to_string(held(value)));
        }
        return held(value);
    }

    int held(long long value) const {
        return static_cast<int>(std::clamp<long long>(value, lowest, highest));
    }
};

}  // namespace tessarine
