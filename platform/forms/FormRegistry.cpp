#include "platform/forms/FormRegistry.h"

#include "platform/forms/DialogBase.h"

#include <algorithm>

namespace forms {

namespace {
struct State {
  std::map<std::type_index, QPointer<QWidget>> defaults;
  std::vector<QPointer<QWidget>> loaded; // loading order
};
State &state() {
  static State s;
  return s;
}
void forget(QWidget *form) {
  auto &list = state().loaded;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [form](const QPointer<QWidget> &p) { return p.isNull() || p == form; }),
             list.end());
}
void release(QWidget *form) {
  if (form == nullptr)
    return;
  forget(form);
  if (auto *dialog = qobject_cast<DialogBase *>(form))
    dialog->Unload(); // its unload handler runs before it goes
  form->hide();
  form->deleteLater();
}
} // namespace

QWidget *FormRegistry::defaultOf(std::type_index type, const std::function<QWidget *()> &create) {
  QPointer<QWidget> &slot = state().defaults[type];
  if (slot.isNull()) {
    slot = create();
    Register(slot);
  }
  return slot;
}

bool FormRegistry::loaded(std::type_index type) {
  auto it = state().defaults.find(type);
  return it != state().defaults.end() && !it->second.isNull();
}

void FormRegistry::unload(std::type_index type) {
  auto it = state().defaults.find(type);
  if (it == state().defaults.end())
    return;
  QWidget *form = it->second;
  state().defaults.erase(it);
  release(form);
}

void FormRegistry::Register(QWidget *form) {
  if (form == nullptr)
    return;
  auto &list = state().loaded;
  if (std::find(list.begin(), list.end(), form) == list.end())
    list.emplace_back(form);
}

std::vector<QWidget *> FormRegistry::Forms() {
  std::vector<QWidget *> out;
  for (const QPointer<QWidget> &p : state().loaded)
    if (!p.isNull())
      out.push_back(p);
  return out;
}

QWidget *FormRegistry::Find(const QString &name) {
  for (QWidget *form : Forms())
    if (form->objectName().compare(name, Qt::CaseInsensitive) == 0)
      return form;
  return nullptr;
}

void FormRegistry::UnloadAll() {
  for (QWidget *form : Forms())
    release(form);
  state().defaults.clear();
  state().loaded.clear();
}

} // namespace forms
