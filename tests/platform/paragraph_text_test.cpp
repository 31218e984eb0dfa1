// A long text shown as one label per line in a scroll list: only the labels near the viewport are
// active, however it is scrolled, and a new text is laid out again.
#include "platform/ui/paragraph_text.h"

#include <string>

#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "tests/platform/engine_fixture.h"

namespace {

using engine::Rect;
using engine::SceneObject;

// Lines of every length (some wrap to several rows), and empty ones between paragraphs.
std::string LongText(int lines, const std::string& word = "line") {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        if (i > 0) text += '\n';
        if (i % 7 == 3) continue;
        for (int w = 0; w <= i % 5 * 6; ++w) text += word + " ";
    }
    return text;
}

class ParagraphTextTest : public EngineTest {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        Load(1, [](engine::Scene&) {});
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        SceneObject& view = SceneObject::Create("View", &canvas);
        view.AddComponent<engine::RectTransform>().Size({500, 600});
        list = &view.AddComponent<engine::ScrollList>();
        SceneObject& content = SceneObject::Create("Content", &view);
        auto& box =
            content.AddComponent<engine::RectTransform>().Anchors({0, 1}, {1, 1}).Size({0, 9000});
        box.pivot = {0.5f, 1};
        list->content = &box;
        SceneObject& body = SceneObject::Create("Body", &content);
        body.AddComponent<engine::RectTransform>().Stretch();
        source = &body.AddComponent<engine::Text>();
        source->fontSize = 28;
        source->SetText(LongText(160));
        paragraphs = &body.AddComponent<engine::ParagraphText>();
        run.Frame();
    }

    // Each label is active exactly when it reaches within half a view height of the view.
    void ExpectOnlyLabelsNearTheViewActive() {
        const Rect view = list->Object().GetComponent<engine::RectTransform>()->CanvasRect();
        const float margin = view.height * paragraphs->keepAhead;
        int near = 0;
        for (SceneObject* label : paragraphs->Object().Children()) {
            const Rect r = label->GetComponent<engine::RectTransform>()->CanvasRect();
            const bool expected =
                r.y + r.height > view.y - margin && r.y < view.y + view.height + margin;
            EXPECT_EQ(label->ActiveSelf(), expected) << label->Name();
            near += expected ? 1 : 0;
        }
        EXPECT_EQ(paragraphs->ActiveLabels(), near);
    }
    int LabelCount() const { return static_cast<int>(paragraphs->Object().Children().size()); }

    engine::ScrollList* list = nullptr;
    engine::Text* source = nullptr;
    engine::ParagraphText* paragraphs = nullptr;
};

TEST_F(ParagraphTextTest, OnlyTheLabelsNearTheViewAreActiveHoweverItScrolls) {
    ASSERT_GT(LabelCount(), 100);
    ExpectOnlyLabelsNearTheViewActive();
    // Small steps down and back, a jump to the end and one back to the top.
    for (float step : {90.0f, 90.0f, 400.0f, -130.0f, 20000.0f, -250.0f, -20000.0f, 1.0f}) {
        SCOPED_TRACE(step);
        list->ScrollBy({0, step});
        run.Frame();
        ExpectOnlyLabelsNearTheViewActive();
    }
}

TEST_F(ParagraphTextTest, ANewTextIsLaidOutAgain) {
    list->ScrollBy({0, 1500});
    run.Frame();
    const int before = LabelCount();
    source->SetText(LongText(40));
    run.Frame();
    EXPECT_LT(LabelCount(), before) << "set: laid out on the next frame";
    ExpectOnlyLabelsNearTheViewActive();

    const std::string longer = LongText(80);
    source->text = longer;
    run.Frame();
    EXPECT_EQ(source->text, longer);
    const int eighty = LabelCount();
    EXPECT_GT(eighty, before / 3) << "written directly at another length: laid out as well";

    // Written directly at the same length: the frames leave it; Refresh sees it.
    source->text = LongText(80, "word");
    ASSERT_EQ(source->text.size(), longer.size());
    run.Frame();
    auto* first = paragraphs->Object().Children().front()->GetComponent<engine::Text>();
    EXPECT_EQ(first->text.substr(0, 4), "line");
    paragraphs->Refresh();
    run.Frame();  // the old labels go at the end of the frame
    first = paragraphs->Object().Children().front()->GetComponent<engine::Text>();
    EXPECT_EQ(first->text.substr(0, 4), "word");
    ExpectOnlyLabelsNearTheViewActive();
}

}  // namespace
