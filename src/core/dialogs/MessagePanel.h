#pragma once

#include <functional>
#include <string>

#include "core/panels/NewPanel.h"

namespace slurpkin {

class Text;

/// A message with an OK button. Given a callback, it also offers a close button that skips the callback.
class MessagePanel final : public NewPanel<MessagePanel> {
public:
    static void Describe(Schema<MessagePanel>& schema);

    /// Opens a plain message under the usual title. `onClosed` runs when it has gone.
    static void Tell(std::string message, std::function<void()> onClosed = {});

    /// `onOk` runs after the panel has gone.
    void SetUp(const std::string& message, const std::string& title, bool keepBackOff = false,
               std::function<void()> onOk = {});
    void Deactive() override;

    void OnClickOk();
    void OnClickClose();

private:
    Ref<Text> messageText;
    Ref<Text> titleText;
    Ref<GameObject> btnClose;

    std::function<void()> ac;
    bool canClick = false;
    bool isClickOk = false;
};

}  // namespace slurpkin
