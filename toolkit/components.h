// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "control.h"

namespace quorvel::toolkit {

// A picture that cannot be had: a name the resources do not hold, a file that is
// missing or no readable picture. It reaches the caller, who decides what to do.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads pictures by name, each call anew. The program's loader checks its embedded
// resources and decodes files; tests use one that knows a fixed set of names.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    // A bitmap of the program's resources by name, in any letter case, or by number.
    virtual PictureRef resource(std::string_view name) = 0;
    // A JPG, BMP or ICO file; an empty path gives no picture.
    virtual PictureRef file(const std::string& path) = 0;
};

// The media player component: setting a sound name never fails, a play request may.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual void setFileName(std::string_view name) = 0;
    // Starts the current sound and returns at once; false when it cannot be played.
    virtual bool play() = 0;
};

}  // namespace quorvel::toolkit
