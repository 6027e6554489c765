#include "model/Controls.h"

#include <algorithm>

Slider::Slider(int min, int max, int pageSize) : min_(min), max_(max), pageSize_(pageSize), position_(min) {}

void Slider::SetPosition(int v)
{
    move(v, MoveOrigin::Program);
}

void Slider::Move(int v)
{
    move(v, MoveOrigin::User);
}

void Slider::move(int v, MoveOrigin origin)
{
    v = std::clamp(v, min_, max_);
    if (v == position_)
        return;
    position_ = v;
    if (OnPositionShown)
        OnPositionShown(v);
    if (OnChange)
        OnChange(origin);
}

void Slider::PlaceQuietly(int v)
{
    position_ = std::clamp(v, min_, max_);
    if (OnPositionShown)
        OnPositionShown(position_);
}

GroupButton::GroupButton(ButtonParent& parent, int groupIndex, std::string caption)
    : parent_(parent), groupIndex_(groupIndex), caption_(std::move(caption))
{
    parent_.Adopt(*this);
}

void GroupButton::latch()
{
    if (groupIndex_ == 0)
        return;
    for (GroupButton* other : parent_.Children()) {
        if (other != this && other->groupIndex_ == groupIndex_ && other->down_) {
            other->down_ = false;
            if (other->OnDownShown)
                other->OnDownShown(false);
        }
    }
    if (!down_) {
        down_ = true;
        if (OnDownShown)
            OnDownShown(true);
    }
}

void GroupButton::SetDown(bool down)
{
    if (down) {
        latch();
    } else if (down_) {
        down_ = false;
        if (OnDownShown)
            OnDownShown(false);
    }
}

void GroupButton::Click()
{
    latch();
    if (OnClick)
        OnClick();
}

ChoiceGroup::ChoiceGroup(std::vector<std::string> items) : items_(std::move(items)) {}

void ChoiceGroup::SetItemIndex(int i)
{
    if (i < -1 || i >= static_cast<int>(items_.size()))
        return;
    itemIndex_ = i;
    if (OnItemIndexShown)
        OnItemIndexShown(i);
}

void ChoiceGroup::Click(int i)
{
    SetItemIndex(i);
    if (OnClick)
        OnClick();
}

ValuePanel::ValuePanel(std::string caption, bool visible) : caption_(std::move(caption)), visible_(visible) {}

void ValuePanel::SetCaption(std::string text, std::string description)
{
    caption_ = std::move(text);
    description_ = std::move(description);
    shown();
}

void ValuePanel::ShowAs(const ValuePanel& other)
{
    SetCaption(other.caption_, other.description_);
    SetVisible(other.visible_);
}

void ValuePanel::SetVisible(bool visible)
{
    visible_ = visible;
    shown();
}

void ValuePanel::shown()
{
    if (OnShown)
        OnShown();
    for (const std::function<void()>& watcher : watchers_)
        watcher();
}

PageBook::PageBook(std::vector<std::string> pageNames) : names_(std::move(pageNames)) {}

void PageBook::SetPageIndex(int i)
{
    if (i < 0 || i >= static_cast<int>(names_.size()))
        return;
    pageIndex_ = i;
    if (OnPageShown)
        OnPageShown(i);
}
