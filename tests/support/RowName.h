#pragma once
// Names a GoogleTest table row after its `name` field; what GoogleTest does not allow in a name
// (spaces, arrows, commas) becomes '_'.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

struct RowName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        std::string name;
        for (const char* p = row.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    }
};
