#pragma once
// The started window model, as the user first sees it (created, then shown for the first time),
// with German number text and a user's hand on it.

#include "support/GermanText.h"
#include "support/UserHand.h"

class StartedForm : public GermanText {
protected:
    void SetUp() override
    {
        GermanText::SetUp();
        form.FormCreate();
        form.FormShow();
    }

    TestForm form;
};
