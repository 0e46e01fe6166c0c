/*
 * Tidies the name once for the edit box and again after OK, since the user may have typed anything
 * in between; a cancelled prompt and a blank box both give an empty string.
 */
#include "config/filename_model.h"

#include "config/file_names.h"

namespace orvanel {

FilenameModel::FilenameModel(ConfigServices& services, const ProgramHelp& help) : services_(services), help_(help) {}

std::string FilenameModel::AskShipFileName(const std::string& Proposal) {
  FilenameEdit = MakeShipFileName(Proposal);
  if (!services_.showModal(ModalForm::Filename)) return {};
  return MakeShipFileName(FilenameEdit);
}

void FilenameModel::HelpBtnClick() { help_.show(kFilenameHelpTopic); }

}  // namespace orvanel
