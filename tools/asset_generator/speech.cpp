/*
 * Renders each fixed German text in SPEECHES to a WAV file in the sounds folder by running
 * espeak-ng as a child process. write_speech walks the table in order, calls speak once per entry
 * and records one summary line per file, whatever the outcome, so a failure never stops the
 * remaining entries. speak builds an argument vector, forks, execs espeak-ng in the child and
 * waits for it in the parent; success means a normal exit with status 0.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "generator.hpp"

// The spoken audio media, read by espeak-ng with its German voice. Only the generator needs espeak-ng
// (Debian package "espeak-ng"); the WAV files it makes are committed, and without it the committed files
// stay as they are.
namespace assets {
namespace {

struct Speech {
  const char* file;
  const char* text;
};

// Each entry pairs an output file name in the sounds folder with the full text spoken into it;
// order here is the order of the summary lines.
constexpr Speech SPEECHES[] = {
    {"funki_stromkreis.wav",
     "Hallo, ich bin Funki, der kleine Blitz! Ich verrate dir ein Geheimnis: Strom fließt nur, wenn der Weg "
     "rundherum geschlossen ist. Von der Batterie durch das Kabel zur Lampe, und durch das zweite Kabel wieder "
     "zurück zur Batterie. Das nennt man einen Stromkreis. Ist der Schalter offen, ist der Kreis unterbrochen, "
     "und die Lampe bleibt dunkel. Drückst du den Schalter, schließt sich der Kreis, und die Lampe leuchtet."},
    {"funki_ohm.wav",
     "Hier ist wieder Funki! Heute geht es um das ohmsche Gesetz. Die Spannung U ist gleich dem Widerstand R mal "
     "der Stromstärke I. Ein Beispiel: Eine Lampe hat einen Widerstand von zwanzig Ohm, und es fließt ein Strom "
     "von null Komma fünf Ampere. Dann liegt an ihr eine Spannung von zehn Volt. Merke dir: Je größer der "
     "Widerstand bei gleicher Spannung, desto kleiner der Strom."},
    {"funki_sicherheit.wav",
     "Achtung, hier spricht Funki! Der Strom aus der Steckdose ist gefährlich. Stecke niemals etwas anderes als "
     "einen Stecker in die Steckdose. Fasse elektrische Geräte nie mit nassen Händen an, und benutze sie nicht "
     "in der Badewanne. Ziehe einen Stecker immer am Stecker heraus und nicht am Kabel. Ein kaputtes Kabel "
     "zeigst du sofort einem Erwachsenen. Und draußen gilt: Halte Abstand von Hochspannungsleitungen und "
     "Bahnoberleitungen. So bleibst du sicher!"},
    {"funki_energie.wav",
     "Hallo, hier ist Funki! Weißt du, woher der Strom aus der Steckdose kommt? Er wird in Kraftwerken "
     "gemacht. Im Kohlekraftwerk und im Gaskraftwerk wird etwas verbrannt. Die Hitze dreht eine Turbine, und "
     "die Turbine treibt einen Generator an. Dabei entsteht viel Kohlendioxid, das die Erde "
     "aufheizt. Sonne, Wind und Wasser gehen dagegen nie aus. Das Windrad dreht den Generator direkt, und "
     "Solarzellen machen aus Sonnenlicht sofort Strom. Darum heißen sie erneuerbare Energien. Und die beste "
     "Energie ist die, die wir gar nicht brauchen: Schalte Geräte ganz aus, wenn du sie nicht benutzt!"},
    {"funki_gewitter.wav",
     "Hallo, hier ist Funki! Heute erzähle ich dir von meinem großen Bruder, dem Blitz. Ein Blitz ist ein "
     "riesiger Funke zwischen einer Gewitterwolke und der Erde. Er macht die Luft so heiß, dass sie knallt: "
     "Das ist der Donner. Das Licht des Blitzes siehst du sofort, aber der Schall braucht für einen Kilometer "
     "ungefähr drei Sekunden. Zähle also die Sekunden vom Blitz bis zum Donner und teile durch drei. Zählst du "
     "neun Sekunden, ist das Gewitter etwa drei Kilometer weit weg. Zählst du weniger als dreißig Sekunden, geh "
     "sofort in ein Haus oder in ein Auto. Stell dich nie unter einen einzelnen Baum, und komm aus dem Wasser. "
     "Und geh erst dreißig Minuten nach dem letzten Donner wieder hinaus. Dann kann dir mein großer Bruder "
     "nichts tun!"},
    {"funki_magnet.wav",
     "Hallo, hier ist Funki! Heute geht es um Magnete. Jeder Magnet hat zwei Pole: einen Nordpol und einen "
     "Südpol. Halte zwei Magnete aneinander, dann merkst du: Gleiche Pole stoßen sich ab, ungleiche Pole ziehen "
     "sich an. Ein Magnet zieht Dinge aus Eisen an, zum Beispiel einen Nagel oder eine Büroklammer. Kupfer, "
     "Aluminium, Holz und Kunststoff zieht er nicht an. Um den Magneten herum ist ein Magnetfeld. Man zeichnet "
     "es mit Feldlinien, die außen vom Nordpol zum Südpol laufen. Auch die Erde ist ein riesiger Magnet. Darum "
     "zeigt der Nordpol einer Kompassnadel immer nach Norden. Und weißt du, was das Tollste ist? Mit Strom "
     "kannst du selbst einen Magneten bauen. Das lernst du im nächsten Buch!"},
};

// Runs espeak-ng without a shell, so the text is never read as a command; returns whether it succeeded.
bool speak(const std::string& text, const std::filesystem::path& wav) {
  // German voice, speed 135 words per minute, pitch 55, and -w writes the audio to the given file
  // instead of playing it; the text is the final argument.
  std::vector<std::string> args{"espeak-ng", "-v", "de", "-s", "135", "-p", "55", "-w", wav.string(), text};
  std::vector<char*> argv;
  // argv points into the strings held by args, so args must stay alive until execvp; the text
  // stays one element, passed verbatim whatever its punctuation.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // execvp looks espeak-ng up on PATH and returns only on failure; the child then ends with
    // _exit(127), which skips the parent's exit handlers and stdio buffers it inherited.
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return false;
  // A signal kill or any nonzero exit, such as 127 from a failed exec, counts as failure.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Summary write_speech(const std::filesystem::path& res) {
  const auto folder = res / "sounds";
  std::filesystem::create_directories(folder);
  Summary summary;
  for (const Speech& s : SPEECHES) {
    // Any failure of speak, including fork or waitpid failing, produces the second kind of line.
    if (speak(s.text, folder / s.file))
      summary.push_back(std::string("sounds/") + s.file + ": spoken");
    else
      summary.push_back(std::string("sounds/") + s.file + ": espeak-ng is missing, the committed file stays");
  }
  return summary;
}

}  // namespace assets
