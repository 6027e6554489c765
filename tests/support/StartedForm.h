#pragma once
// The started window model, as the user first sees it (created, then shown for the first time),
// with German number text and a user's hand on it.

#include "support/UserHand.h"

#include <gtest/gtest.h>

class StartedForm : public testing::Test {
protected:
    void SetUp() override
    {
        form.FormCreate();
        form.FormShow();
    }

    TestForm form;
};
