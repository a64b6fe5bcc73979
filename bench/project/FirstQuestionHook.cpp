// Loaded into the program that the start benchmark starts (LD_PRELOAD), so that starts which ask
// the analyst different first questions are measured to the same point: the processor time
// the program has used when it first asks something (the opening window, or a message box such
// as the offer of a leftover's work), before that window is made, goes into the file that
// KOVA_BENCH_FIRST_QUESTION names. The program then goes on as it would.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class QString;

namespace {

void NoteTheFirstQuestion() {
  static bool noted = false;
  const char *path = std::getenv("KOVA_BENCH_FIRST_QUESTION");
  if (noted || !path)
    return;
  noted = true;
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  if (FILE *file = std::fopen(path, "w")) {
    std::fprintf(file, "%.9f\n", double(used.tv_sec) + 1e-9 * double(used.tv_nsec));
    std::fclose(file);
  }
}

// The program's own function of that name, which the one here stands in front of.
template <typename Function> Function Program(const char *name) {
  void *found = dlsym(RTLD_NEXT, name);
  if (!found) {
    std::fprintf(stderr, "the program has no %s\n", name);
    std::abort();
  }
  return reinterpret_cast<Function>(found);
}

} // namespace

// forms::MsgBox(const QString &, int) and frmOpeningWizard::ShowTheForm(bool &, std::string &,
// bool &, bool &), by the names the program's libraries call them by.
int MessageBoxAsked(const QString &prompt, int buttons) __asm__("_ZN5forms6MsgBoxERK7QStringi");
void OpeningWindowShown(void *wizard, bool &createNew, std::string &chosen, bool &doNotShowAgain,
                        bool &canceled) __asm__("_ZN16frmOpeningWizard11ShowTheFormERbRNSt7__cxx1112basic_"
                                                "stringIcSt11char_traitsIcESaIcEEES0_S0_");

int MessageBoxAsked(const QString &prompt, int buttons) {
  NoteTheFirstQuestion();
  static const auto next = Program<int (*)(const QString &, int)>("_ZN5forms6MsgBoxERK7QStringi");
  return next(prompt, buttons);
}

void OpeningWindowShown(void *wizard, bool &createNew, std::string &chosen, bool &doNotShowAgain,
                        bool &canceled) {
  NoteTheFirstQuestion();
  static const auto next = Program<void (*)(void *, bool &, std::string &, bool &, bool &)>(
      "_ZN16frmOpeningWizard11ShowTheFormERbRNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES0_S0_");
  next(wizard, createNew, chosen, doNotShowAgain, canceled);
}
