#pragma once

#include "Toy.h"

#include <gtest/gtest.h>

class PlayfieldTest : public testing::Test, protected TToy {};
