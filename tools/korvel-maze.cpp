// Prints generated mazes as JSON lines.
int main() { return 2; }
