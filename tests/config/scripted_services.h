// ScriptedServices: a ConfigServices that records what the models ask of the user and
// answers from a script: confirmations, the folder and file dialogs, the colour dialog,
// and what happens while a modal form is shown (a callback per form that acts as the
// user would and returns whether the form closed with OK).
#pragma once

#include <algorithm>
#include <cctype>
#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "config/config_services.h"

namespace orvanel::test {

class ScriptedServices : public ConfigServices {
 public:
  std::vector<std::string> errors;
  std::vector<std::string> informations;
  std::vector<std::string> confirmations;
  std::deque<bool> answers;                            // for confirmations; Yes when the script runs out
  std::map<ModalForm, std::function<bool()>> onModal;  // closes with Cancel when missing
  std::vector<ModalForm> shown;
  std::optional<std::string> folderChoice;
  std::vector<FolderRequest> folderRequests;
  std::vector<std::string> filesChosen;
  std::vector<OpenPictureRequest> openRequests;
  std::optional<Color> colourChoice;
  std::vector<std::pair<std::string, int>> helpShown;
  std::vector<ListId> focused;
  std::string current = "C:\\Work";

  void showError(const std::string& text) override { errors.push_back(text); }
  void showInformation(const std::string& text) override { informations.push_back(text); }
  bool confirm(const std::string& text) override {
    confirmations.push_back(text);
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  bool showModal(ModalForm form) override {
    shown.push_back(form);
    const auto script = onModal.find(form);
    return script != onModal.end() && script->second();
  }
  std::optional<std::string> browseForFolder(const FolderRequest& request) override {
    folderRequests.push_back(request);
    return folderChoice;
  }
  std::vector<std::string> chooseFiles(const OpenPictureRequest& request) override {
    openRequests.push_back(request);
    return filesChosen;
  }
  std::optional<Color> chooseColour(Color) override { return colourChoice; }
  void showHelp(const std::string& helpFile, int topic) override { helpShown.emplace_back(helpFile, topic); }
  void focusList(ListId list) override { focused.push_back(list); }
  std::string currentFolder() const override { return current; }
  // Like the system's word sort for plain names: letters without regard to case first.
  int compareCaptions(const std::string& a, const std::string& b) const override {
    const auto lower = [](std::string text) {
      std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      return text;
    };
    const int folded = lower(a).compare(lower(b));
    return folded != 0 ? folded : b.compare(a);
  }
};

}  // namespace orvanel::test
