/* Error messages of a small file manager: a fixed table of texts picked by error code. */

#define MESSAGES 110

/* Turns an error code into a fixed text and checks the result by comparing and measuring strings.
   The code is a direct index into a constant pointer table, with one fallback text for codes
   outside it. The table runs in eleven groups of ten, the same ten nouns in the same order, so
   code 57 is group 5, noun 7, "sector missing". Main returns 0 on success or the number of the
   first failed check. */
char * const messages[MESSAGES] = {
  "disk not found", "file not found", "name not found", "drive not found", "path not found",
  "record not found", "block not found", "sector not found", "track not found", "volume not found",
  "disk busy", "file busy", "name busy", "drive busy", "path busy",
  "record busy", "block busy", "sector busy", "track busy", "volume busy",
  "disk full", "file full", "name full", "drive full", "path full",
  "record full", "block full", "sector full", "track full", "volume full",
  "disk locked", "file locked", "name locked", "drive locked", "path locked",
  "record locked", "block locked", "sector locked", "track locked", "volume locked",
  "disk damaged", "file damaged", "name damaged", "drive damaged", "path damaged",
  "record damaged", "block damaged", "sector damaged", "track damaged", "volume damaged",
  "disk missing", "file missing", "name missing", "drive missing", "path missing",
  "record missing", "block missing", "sector missing", "track missing", "volume missing",
  "disk too long", "file too long", "name too long", "drive too long", "path too long",
  "record too long", "block too long", "sector too long", "track too long", "volume too long",
  "disk read only", "file read only", "name read only", "drive read only", "path read only",
  "record read only", "block read only", "sector read only", "track read only", "volume read only",
  "disk unknown", "file unknown", "name unknown", "drive unknown", "path unknown",
  "record unknown", "block unknown", "sector unknown", "track unknown", "volume unknown",
  "disk closed", "file closed", "name closed", "drive closed", "path closed",
  "record closed", "block closed", "sector closed", "track closed", "volume closed",
  "disk open", "file open", "name open", "drive open", "path open",
  "record open", "block open", "sector open", "track open", "volume open"
};

char * const unknown_error = "unknown error";

int last_error;

/* Hands back a pointer to the shared text, not a copy, so callers must not write through it. */
char *message_for(int code)
{
  /* Both bounds are tested before indexing; 109 is the last valid code, and 110 and -1 get the
     fallback. */
  if (code < 0 || code >= MESSAGES)
    return unknown_error;
  return messages[code];
}

/* Counts up to but not including the terminator, so an empty string gives 0. */
int length_of(char *s)
{
  int n = 0;
  while (s[n] != 0)
    n++;
  return n;
}

int same_text(char *a, char *b)
{
  while (*a != 0 && *a == *b) {
    a++;
    b++;
  }
  /* The loop also stops at the first difference, so this is true only when both strings ended
     together; a mere prefix compares unequal. */
  return *a == *b;
}

int main()
{
  static char * const ok_text = "ok";
  int code;
  long total = 0;

  if (!same_text(message_for(0), "disk not found"))
    return 1;
  if (!same_text(message_for(57), "sector missing"))
    return 2;
  if (!same_text(message_for(109), "volume open"))
    return 3;
  if (!same_text(message_for(110), "unknown error"))
    return 4;
  if (!same_text(message_for(-1), "unknown error"))
    return 5;
  for (code = 0; code < MESSAGES; code++)
    total += length_of(messages[code]);
  /* Each group has 49 noun letters, 539 over eleven groups; the endings with their leading spaces
     add 820. Rewording an entry to another length changes this sum. */
  if (total != 1359L)
    return 6;
  /* Code 23 is group 2, noun 3, "drive full", ten characters long. */
  last_error = 23;
  if (message_for(last_error)[0] != 'd' || length_of(message_for(last_error)) != 10)
    return 7;
  if (ok_text[1] != 'k' || length_of(ok_text) != 2)
    return 8;
  return 0;
}
