/*
 * Builds a question with two answer buttons over a darkened screen. create stores the target and
 * both callbacks before it calls build, because build hands the callbacks to the buttons. A tap
 * queues the answer and then the dialog's own removal as one sequence of actions.
 */
#include "Classes/Layer/AlertView.h"

namespace tessarine {

AlertView* AlertView::create(const char* title, const char* message, const char* button1, const char* button2,
                             engine::Object* target, Callback onButton1, Callback onButton2) {
    auto* view = engine::create<AlertView>();
    if (view) {
        view->m_pTarget = target;
        view->m_pfnButton1 = std::move(onButton1);
        view->m_pfnButton2 = std::move(onButton2);
        view->build(title, message, button1, button2);
    }
    return view;
}

void AlertView::build(const char* title, const char* message, const char* button1, const char* button2) {
    _ADJUST_SCALE_SCREEN();
    setPosition(size().centre());
    addShade();

    // What follows lies on the panel, in the pixels of its picture.
    auto* panel = makePicture("quit_message_free.png", _SET_SCALE_TO_NODE_X, {});
    addChild(panel, 1001);
    const auto [width, height] = panel->size();

    auto* first = makeAnswer(button1, m_pfnButton1);
    // The row's height is taken from the first button: one 60 high puts the centre at 46, which
    // leaves 16 beneath it.
    auto* menu =
        makeMenu({first, makeAnswer(button2, m_pfnButton2)}, {width / 2, first->size().height / 2 + 16});
    menu->alignInRow(7);
    panel->addChild(menu);

    panel->addChild(makeLabel(title, FontFace::Light, _SET_SCALE_FONT_SIZE_FREE(15), engine::kWhite,
                              {width / 2, height - _SET_SCALE_Y(33)}));

    auto* text = makeLabel(message, FontFace::Light, _SET_SCALE_FONT_SIZE_FREE(27), {131, 131, 131},
                           panel->size().centre());
    text->setBox({width - _SET_SCALE_Y(20), 0});
    panel->addChild(text);
}

void AlertView::addShade() {
    auto* shade = engine::Sprite::create("blank.png");
    shade->setSize(size());
    shade->setColor(engine::kBlack);
    // The shade starts invisible and darkens to 150 within a tenth of a second. Its order of 1000
    // keeps it under the panel at 1001.
    shade->setOpacity(0);
    shade->runAction({engine::fadeTo(0.1, 150)});
    addChild(shade, 1000);
}

engine::MenuItem* AlertView::makeAnswer(const char* text, const Callback& callback) {
    // The callback is copied into the closure, since the reference need not last until the tap.
    // The target is read only when the answer runs.
    const auto answer = [this, callback] {
        if (callback) {
            callback(m_pTarget);
        }
    };
    auto* button = engine::MenuItem::create({"yes_button_selected.png"}, [this, answer] {
        // The answer comes first, so the callback still finds the dialog in place; removal follows
        // whether or not there was a callback.
        runAction({engine::call(answer), engine::call([this] { removeFromParent(); })});
    });
    button->setOpacity(180);
    button->addChild(makeLabel(text, FontFace::Light, _SET_SCALE_FONT_SIZE_FREE(27), engine::kWhite,
                               button->size().centre()));
    return button;
}

}  // namespace tessarine
