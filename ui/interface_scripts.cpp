#include "core/game_error.h"
#include "ui/interface_engine.h"

namespace gw {

namespace {

const std::string* AttributeValue(const XmlTag& command, std::string_view name) {
    const XmlAttribute* attribute = command.AttributeByName(name);
    return attribute != nullptr ? &attribute->Value : nullptr;
}

// Parses one command into a new child of `script`. A command whose attributes are malformed is
// dropped whole, so that it cannot run with part of its attributes.
void AddCommand(XmlTag& script, const std::string& text) {
    XmlTag* command = script.AddTag({});
    try {
        command->ParseTagString(text);
    } catch (const GameError&) {
        script.DeleteTag(script.TagCount() - 1);
    }
}

}  // namespace

std::string InterfaceEngine::EventScript(const std::string& sound, const std::string& script) {
    if (sound.empty()) {
        return script;
    }
    return "PlaySound Sound=\"" + sound + "\";" + script;
}

void InterfaceEngine::AddScript(const std::string& senderName, const std::string& script) {
    if (script.empty()) {
        return;
    }
    XmlTag* entry = scripts_->AddTag("Script");
    entry->AddAttribute("Sender", senderName);
    Sender = FindObject(senderName);
    bool outsideQuotes = true;
    std::string command;
    for (char ch : script) {
        if (ch == '"') {
            outsideQuotes = !outsideQuotes;
            command.push_back(ch);
        } else if (ch == ';' && outsideQuotes) {
            AddCommand(*entry, command);
            command.clear();
        } else {
            command.push_back(ch);
        }
    }
    // Text after the last semicolon is not a command.
}

void InterfaceEngine::ClearScripts() { scripts_->ClearTags(); }

void InterfaceEngine::ExecuteScripts() {
    // The pending scripts are taken out first: a command may queue more scripts (they are
    // discarded) or clear the queue, and a failing command must not leave the scripts that
    // already ran to run a second time.
    std::unique_ptr<XmlTag> pending = std::move(scripts_);
    scripts_ = std::make_unique<XmlTag>("Scripts");
    try {
        for (int i = 0; i < pending->TagCount(); ++i) {
            const XmlTag* script = pending->GetTag(i);
            for (int j = 0; j < script->TagCount(); ++j) {
                RunCommand(*script->GetTag(j));
            }
        }
    } catch (...) {
        scripts_->ClearTags();
        throw;
    }
    scripts_->ClearTags();
}

void InterfaceEngine::RunCommand(const XmlTag& command) {
    const std::string& name = command.Name;
    const int attributes = command.AttributeCount();
    if (name == "PlaySound") {
        if (const std::string* sound = AttributeValue(command, "Sound"); sound != nullptr && Graphic != nullptr) {
            Graphic->PlaySound(*sound);
        }
    } else if (name == "ShowModal") {
        if (const std::string* form = AttributeValue(command, "Form")) {
            ShowModal(*form);
        }
    } else if (name == "HideModal") {
        if (attributes == 0) {
            HideTopModal();
        } else if (const std::string* form = AttributeValue(command, "Form")) {
            HideModal(*form);
        }
    } else if (name == "HideModalList") {
        if (attributes == 0) {
            HideModalList();
        }
    } else if (name == "ChangeModal") {
        const std::string* hide = AttributeValue(command, "HideForm");
        const std::string* show = AttributeValue(command, "ShowForm");
        if (attributes >= 2 && hide != nullptr && show != nullptr) {
            ChangeModal(*hide, *show);
        } else if (attributes == 1 && show != nullptr) {
            ChangeModalTop(*show);
        }
    } else if (name == "ExecMethod") {
        if (const std::string* method = AttributeValue(command, "Method"); method != nullptr && Host != nullptr) {
            Host->Call(*method);
        }
    } else if (name == "SetProp") {
        const std::string* object = AttributeValue(command, "Object");
        const std::string* prop = AttributeValue(command, "Prop");
        const std::string* value = AttributeValue(command, "Value");
        if (object != nullptr && prop != nullptr && value != nullptr) {
            SetProp(*object, *prop, *value);
        }
    }
}

}  // namespace gw
